# Makes a shared library export the names of a module-definition file and nothing else. The object
# library defines them; on Windows its symbols give the import libraries the stdcall names, and
# ${target}.lib, for Visual C++, is written beside the DLL and MinGW's.
function(quolsar_restrict_exports target def_file objects)
  if(WIN32)
    find_program(QUOLSAR_LLVM_DLLTOOL NAMES llvm-dlltool-14 llvm-dlltool REQUIRED)
    # The file lists plain names; the linker matches them with the stdcall symbols.
    target_sources(${target} PRIVATE ${def_file})
    target_link_options(${target} PRIVATE LINKER:--enable-stdcall-fixup,--kill-at)
    set(visual_c_library ${CMAKE_CURRENT_BINARY_DIR}/${target}.lib)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL}
              -DLLVM_DLLTOOL=${QUOLSAR_LLVM_DLLTOOL} -DOBJECTS="$<TARGET_OBJECTS:${objects}>"
              -DDLL=$<TARGET_FILE:${target}> -DIMPORT_LIBRARY=$<TARGET_LINKER_FILE:${target}>
              -DVISUAL_C_IMPORT_LIBRARY=${visual_c_library}
              -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/MakeImportLibrary.cmake
      BYPRODUCTS ${visual_c_library})
    set_property(TARGET ${target} APPEND PROPERTY
      LINK_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/MakeImportLibrary.cmake)
    return()
  endif()

  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def_file})
  file(STRINGS ${def_file} names REGEX "^ *QvmFunc[0-9]+$")
  list(JOIN names ";\n" globals)

  set(version_script ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(CONFIGURE OUTPUT ${version_script} CONTENT "{\nglobal:\n@globals@;\nlocal: *;\n};\n" @ONLY)
  target_link_options(${target} PRIVATE
    LINKER:--version-script=${version_script} LINKER:--no-undefined-version)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${version_script})
endfunction()
