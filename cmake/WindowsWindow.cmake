# The window on Windows (preset windows-app, `make windows`): scrivane.exe as a Windows program
# with its icon and version, and what a Windows user downloads. One installation, a folder that
# runs where it is put, makes both the zip (CPack's ZIP generator) and the installer (wixl).
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set_target_properties(scrivane PROPERTIES WIN32_EXECUTABLE ON)

# The icon is the window's own drawing, as on the Linux desktop: the Linux build's
# scrivane-desktop-icons draws the sizes and ImageMagick joins them into one .ico.
find_program(SCRIVANE_DESKTOP_ICONS scrivane-desktop-icons PATHS ${SCRIVANE_HOST_BUILD}/app
    NO_DEFAULT_PATH REQUIRED)
find_program(SCRIVANE_IMAGEMAGICK convert REQUIRED)
set(icon_dir ${PROJECT_BINARY_DIR}/windows-icon)
set(SCRIVANE_ICO ${icon_dir}/scrivane.ico)
set(icon_sizes)
foreach(size 16 24 32 48 64 256)
    list(APPEND icon_sizes ${icon_dir}/${size}x${size}/apps/scrivane.png)
endforeach()
add_custom_command(OUTPUT ${SCRIVANE_ICO}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${SCRIVANE_DESKTOP_ICONS} ${icon_dir}
    COMMAND ${SCRIVANE_IMAGEMAGICK} ${icon_sizes} ${SCRIVANE_ICO}
    DEPENDS ${SCRIVANE_DESKTOP_ICONS}
    COMMENT "Drawing the Windows icon"
    VERBATIM)
add_custom_target(scrivane_windows_icon DEPENDS ${SCRIVANE_ICO})
set(rc ${PROJECT_BINARY_DIR}/windows/scrivane.rc)
configure_file(${PROJECT_SOURCE_DIR}/dist/windows/scrivane.rc.in ${rc} @ONLY)
target_sources(scrivane PRIVATE ${rc})
set_source_files_properties(${rc} TARGET_DIRECTORY scrivane PROPERTIES OBJECT_DEPENDS ${SCRIVANE_ICO})
add_dependencies(scrivane scrivane_windows_icon)

# Qt's plugins that no program links: the display and the Windows look.
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# qt.conf points Qt at the folder's translations/. Qt's own Russian texts are Debian's
# qt6-translations-l10n files, the same on every system; the window loads them as qt_ru.
install(FILES ${PROJECT_SOURCE_DIR}/dist/windows/qt.conf DESTINATION .)
install(FILES ${QT_HOST_PATH}/share/qt6/translations/qtbase_ru.qm DESTINATION translations
    RENAME qt_ru.qm)
set(examples ${PROJECT_SOURCE_DIR}/examples)
install(FILES ${examples}/courier-thread.txt ${examples}/keywords.txt
              ${examples}/CustomVariables.ini
        DESTINATION examples)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)

# The DLLs come last, from the imports of everything installed before them: the cross-built Qt
# and QScintilla, and the mingw-w64 runtime that the compiler names.
get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
cmake_path(GET qt_core PARENT_PATH qt_bin)
cmake_path(GET QSCINTILLA_LIBRARY PARENT_PATH qscintilla_dir)
set(dll_dirs ${qt_bin} ${qscintilla_dir})
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    cmake_path(GET found PARENT_PATH dir)
    list(APPEND dll_dirs ${dir})
endforeach()
install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/WindowsDeploy.cmake\" NO_POLICY_SCOPE)
    scrivane_deploy_dlls(\"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" \"${CMAKE_OBJDUMP}\"
                         \"${CMAKE_STRIP}\" \"${dll_dirs}\")")

# The zip: the installation as a folder that runs where it is unpacked.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Scrivane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME scrivane-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The installer, an .msi made by wixl from the same installation (target scrivane_msi). NSIS
# would make a 32-bit installer, which this machine's 64-bit-only Wine cannot run to prove it.
find_program(SCRIVANE_WIXL wixl REQUIRED)
find_program(SCRIVANE_WIXL_HEAT wixl-heat REQUIRED)
set(msi_root ${PROJECT_BINARY_DIR}/msi-root)
set(msi ${PROJECT_BINARY_DIR}/scrivane-${PROJECT_VERSION}-win64.msi)
add_custom_target(scrivane_msi
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${msi_root}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${msi_root} --strip
    COMMAND ${CMAKE_COMMAND} -DROOT=${msi_root} -DHEAT=${SCRIVANE_WIXL_HEAT}
            -DOUTPUT=${PROJECT_BINARY_DIR}/msi-files.wxs -P ${PROJECT_SOURCE_DIR}/cmake/WixlFiles.cmake
    # wixl takes only paths relative to where it runs.
    COMMAND ${SCRIVANE_WIXL} --arch x64 -D Win64=yes -D Version=${PROJECT_VERSION}
            -D Icon=windows-icon/scrivane.ico -D SourceDir=msi-root -o ${msi}
            ${PROJECT_SOURCE_DIR}/dist/windows/scrivane.wxs msi-files.wxs
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Making the installer scrivane-${PROJECT_VERSION}-win64.msi"
    VERBATIM)
add_dependencies(scrivane_msi scrivane scrivane-cli)
