# Writes the DLL's import library. The linker's own has the plain names of the DLL, but a host's
# compiler asks for stdcall symbols (QvmFunc1@12); this one leads from those to the plain names.
# They are read from the objects that define them, since the shipped DLL has no symbol table.
# Usage: cmake -DNM=... -DDLLTOOL=... -DOBJECTS=... -DDLL=... -DIMPORT_LIBRARY=...
#              -P MakeImportLibrary.cmake
execute_process(COMMAND ${NM} ${OBJECTS} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "QvmFunc[0-9]+@[0-9]+" names "${symbols}")
list(REMOVE_DUPLICATES names)
list(JOIN names "\n" lines)

get_filename_component(dll_name ${DLL} NAME)
get_filename_component(dll_stem ${DLL} NAME_WE)
get_filename_component(folder ${IMPORT_LIBRARY} DIRECTORY)
get_filename_component(library_name ${IMPORT_LIBRARY} NAME)
file(WRITE ${IMPORT_LIBRARY}.def "LIBRARY ${dll_name}\nEXPORTS\n${lines}\n")
# Its members and their symbols are named for the output's path and the temporary files' prefix:
# both are kept free of the build folder, so that every build gives the same bytes.
execute_process(
  COMMAND ${DLLTOOL} --kill-at --deterministic-libraries --temp-prefix ${dll_stem}_
          --input-def ${library_name}.def --output-lib ${library_name}
  WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
