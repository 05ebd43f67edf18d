include(GNUInstallDirs)

# The game finds these from its own place, as ../share/vellmoor.
install(TARGETS vellmoor DESTINATION bin)
install(DIRECTORY content ${CMAKE_BINARY_DIR}/audio DESTINATION share/vellmoor)

set(app_id org.vellmoor.Vellmoor)
install(FILES packaging/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES content/art/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
