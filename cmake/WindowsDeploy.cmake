# Gives a folder of Windows programs every DLL they import, as windeployqt does: reads the import
# tables of FOLDER's .exe files and of the DLLs in its plugin folders, copies each imported DLL
# found in one of SEARCH_DIRS beside the programs, and reads the copies' imports in turn. A DLL
# found in none of them is Windows' own. Strips the DLLs, as CPack strips the programs.
# The installation runs it (cmake/WindowsWindow.cmake), so that the zip and the installer hold
# the same files.
cmake_policy(SET CMP0057 NEW) # if(IN_LIST), also in the installation's own script
function(scrivane_imported_dlls objdump binary result)
    execute_process(COMMAND ${objdump} -p ${binary} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
    set(names)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "DLL Name: ([^\r\n ]+).*" "\\1" name "${line}")
        list(APPEND names ${name})
    endforeach()
    set(${result} ${names} PARENT_SCOPE)
endfunction()

function(scrivane_deploy_dlls folder objdump strip search_dirs)
    file(GLOB queue ${folder}/*.exe ${folder}/*/*.dll)
    set(copied)
    while(queue)
        list(POP_FRONT queue binary)
        scrivane_imported_dlls(${objdump} ${binary} names)
        foreach(name IN LISTS names)
            string(TOLOWER ${name} key)
            if(key IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${key})
            foreach(dir IN LISTS search_dirs)
                if(EXISTS ${dir}/${name})
                    file(COPY ${dir}/${name} DESTINATION ${folder})
                    list(APPEND copied ${key})
                    list(APPEND queue ${folder}/${name})
                    break()
                endif()
            endforeach()
        endforeach()
    endwhile()
    # Qt's DLLs and the runtime's come with their symbols, most of their size.
    file(GLOB_RECURSE dlls ${folder}/*.dll)
    execute_process(COMMAND ${strip} --strip-unneeded ${dlls} COMMAND_ERROR_IS_FATAL ANY)
    list(SORT copied)
    list(JOIN copied " " text)
    message(STATUS "The DLLs beside the programs: ${text}")
endfunction()

