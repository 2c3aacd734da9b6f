# "pictures" draws the trainer's shipped pictures; it needs Qt.
if(ORBELIN_WITH_QT)
  target_sources(orbelin-tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/pictures_command.cpp)
  target_link_libraries(orbelin-tool PRIVATE orbelin_widgets)
endif()
