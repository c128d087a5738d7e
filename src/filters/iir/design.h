// Designs an IIR filter of each family into the sections of a cascade.
#pragma once

#include "filters/iir/cascade.h"
#include "filters/iir/request.h"

namespace quolsar {

// The type and the order are the cascade's, and only its coefficients are written. An error leaves
// them untouched, unless it arises in changing the section format.
using CascadeDesign = StatusCode(const IirRequest& request, const WorkingCascade& cascade);

CascadeDesign DesignButterworthCascade;
CascadeDesign DesignChebyshevCascade;
CascadeDesign DesignInverseChebyshevCascade;
CascadeDesign DesignEllipticCascade;
CascadeDesign DesignBesselCascade;
// Writes the natural format, whichever is asked for.
CascadeDesign DesignUnitCircleCascade;

// Runs a design on the caller's record, in the natural format.
StatusCode DesignIntoRecord(CascadeDesign design, const IirRequest& request,
                            const IirCascade* cascade);

// Runs a design on a temporary record, and multiplies its sections out.
StatusCode DesignDirectForm(CascadeDesign design, FilterType type, int32_t order,
                            const IirRequest& request, double* denominator,
                            int32_t denominatorLength, double* numerator, int32_t numeratorLength);

}  // namespace quolsar
