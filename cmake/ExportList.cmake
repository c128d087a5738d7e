# Makes a shared library export the names of a module-definition file and nothing else.
function(quolsar_restrict_exports target def_file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def_file})
  file(STRINGS ${def_file} names REGEX "^ *QvmFunc[0-9]+$")
  list(JOIN names ";\n" globals)

  set(version_script ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(CONFIGURE OUTPUT ${version_script} CONTENT "{\nglobal:\n@globals@;\nlocal: *;\n};\n" @ONLY)
  target_link_options(${target} PRIVATE
    LINKER:--version-script=${version_script} LINKER:--no-undefined-version)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${version_script})
endfunction()
