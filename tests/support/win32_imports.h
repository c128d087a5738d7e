// Sends a loaded DLL's calls of an imported function elsewhere: the Windows counterpart of --wrap.
#pragma once

#include <windows.h>

#include <cstring>

namespace quolsar {

// Walks the import table of a module already loaded in memory and overwrites the address slot of
// each import with the given name. The replacement must have the signature and calling convention
// of the function it stands in for.
template <class Function>
void RedirectImport(HMODULE dll, const char* name, Function* replacement) {
  char* base = reinterpret_cast<char*>(dll);
  const auto* headers = PIMAGE_NT_HEADERS(base + PIMAGE_DOS_HEADER(base)->e_lfanew);
  const DWORD imports =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

  for (auto* from = PIMAGE_IMPORT_DESCRIPTOR(base + imports); from->Name; ++from) {
    auto* slot = PIMAGE_THUNK_DATA(base + from->FirstThunk);
    // Names come from the original table, because the loader has overwritten the parallel one with
    // addresses.
    for (auto* entry = PIMAGE_THUNK_DATA(base + from->OriginalFirstThunk); entry->u1.AddressOfData;
         ++entry, ++slot) {
      const auto* import = PIMAGE_IMPORT_BY_NAME(base + entry->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(import->Name), name) != 0) continue;
      DWORD protection;
      // The slot may lie in a read-only page, so its protection is lifted for the write and then
      // put back.
      VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
      slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(slot, sizeof *slot, protection, &protection);
    }
  }
}

}  // namespace quolsar
