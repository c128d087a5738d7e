# Writes the DLL's import libraries, one for MinGW's linker and one for Visual C++'s. The linker's
# own has the plain names of the DLL, but a host's compiler asks for stdcall symbols (QvmFunc1@12);
# these lead from those to the plain names. The names and their argument sizes are read from the
# objects that define them, since the shipped DLL has no symbol table.
# Usage: cmake -DNM=... -DDLLTOOL=... -DLLVM_DLLTOOL=... -DOBJECTS=... -DDLL=... -DIMPORT_LIBRARY=...
#              -DVISUAL_C_IMPORT_LIBRARY=... -P MakeImportLibrary.cmake
execute_process(COMMAND ${NM} ${OBJECTS} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "QvmFunc[0-9]+@[0-9]+" names "${symbols}")
list(REMOVE_DUPLICATES names)
list(JOIN names "\n" lines)

get_filename_component(dll_name ${DLL} NAME)
get_filename_component(dll_stem ${DLL} NAME_WE)
get_filename_component(folder ${IMPORT_LIBRARY} DIRECTORY)
get_filename_component(library_name ${IMPORT_LIBRARY} NAME)
get_filename_component(visual_c_library_name ${VISUAL_C_IMPORT_LIBRARY} NAME)
file(WRITE ${IMPORT_LIBRARY}.def "LIBRARY ${dll_name}\nEXPORTS\n${lines}\n")
# Its members and their symbols are named for the output's path and the temporary files' prefix:
# both are kept free of the build folder, so that every build gives the same bytes.
execute_process(
  COMMAND ${DLLTOOL} --kill-at --deterministic-libraries --temp-prefix ${dll_stem}_
          --input-def ${library_name}.def --output-lib ${library_name}
  WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
# Short import members, which Visual C++'s linker takes. With -k each one asks the loader for
# its symbol without the underscore and the @ suffix: _QvmFunc1@12 binds to QvmFunc1.
execute_process(
  COMMAND ${LLVM_DLLTOOL} -m i386 -k -d ${library_name}.def -l ${visual_c_library_name}
  WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
