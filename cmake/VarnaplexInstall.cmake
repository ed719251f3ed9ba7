# What `cmake --install` puts under the prefix: both programs, the desktop
# entry, the program's picture in the hicolor theme, the AppStream data for
# software centres and the manual pages (section 6, in German).
# Varnaplex itself lives in games/ like every game on Debian; bin/varnaplex
# points there, so it starts from any PATH (root's and cron's lack games/).
include(GNUInstallDirs)

# Fixed for this release: the date of the release notes and manual pages.
set(VARNAPLEX_RELEASE_DATE "2025-07-16")
set(VARNAPLEX_RELEASE_DATE_RFC2822 "Wed, 16 Jul 2025 12:00:00 +0200")

set(packaging_dir ${PROJECT_SOURCE_DIR}/resources/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)

# A file gzipped as Debian wants it: best compression, no name or time stamp.
function(vx_gzip_file source target)
    add_custom_command(OUTPUT ${target}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" gzip ${source} ${target}
        DEPENDS ${source} VERBATIM)
endfunction()

set(manual_programs varnaplex-cli)
if(TARGET varnaplex)
    list(APPEND manual_programs varnaplex)
endif()
set(manual_pages)
foreach(program IN LISTS manual_programs)
    configure_file(${packaging_dir}/man/${program}.6.in ${packaging_out}/man/${program}.6 @ONLY)
    vx_gzip_file(${packaging_out}/man/${program}.6 ${packaging_out}/man/${program}.6.gz)
    list(APPEND manual_pages ${packaging_out}/man/${program}.6.gz)
endforeach()
add_custom_target(varnaplex_manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(TARGETS varnaplex-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET varnaplex)
    set(games_dir games)
    install(TARGETS varnaplex RUNTIME DESTINATION ${games_dir})
    file(RELATIVE_PATH program_from_bin /${CMAKE_INSTALL_BINDIR} /${games_dir}/varnaplex)
    file(MAKE_DIRECTORY ${packaging_out})
    file(CREATE_LINK ${program_from_bin} ${packaging_out}/varnaplex SYMBOLIC)
    install(FILES ${packaging_out}/varnaplex DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${VARNAPLEX_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/varnaplex.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    configure_file(${packaging_dir}/${VARNAPLEX_APP_ID}.metainfo.xml.in
                   ${packaging_out}/${VARNAPLEX_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${packaging_out}/${VARNAPLEX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
