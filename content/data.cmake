# Stages one data tree per subject, laid out as the trainer's program
# directory: Gra\ and HelpForTeam\ enciphered from the UTF-8 sources here,
# Picture\ and catalogue.txt as they are, content/common/** (fonts, logo, help
# document) and the key file in every tree.
set(orbelin_key_source ${CMAKE_CURRENT_SOURCE_DIR}/keys.txt)
set(orbelin_data_outputs)

# OUT is made from IN by copying it.
function(orbelin_stage_copy in out)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${in} ${out}
    DEPENDS ${in}
    COMMENT "Staging ${out}" VERBATIM)
  set(orbelin_data_outputs ${orbelin_data_outputs} ${out} PARENT_SCOPE)
endfunction()

# OUT is the enciphered form of the source IN.
function(orbelin_stage_enciphered in out)
  get_filename_component(folder ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND $<TARGET_FILE:orbelin-tool> encipher --key ${orbelin_key_source} ${in} ${out}
    DEPENDS ${in} ${orbelin_key_source} orbelin-tool
    COMMENT "Enciphering ${out}" VERBATIM)
  set(orbelin_data_outputs ${orbelin_data_outputs} ${out} PARENT_SCOPE)
endfunction()

# Every file below FROM matching PATTERN staged under TO with the same
# relative path, copied or enciphered (MODE).
function(orbelin_stage_tree from pattern to mode)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${from}/${pattern})
  foreach(in ${files})
    file(RELATIVE_PATH rel ${from} ${in})
    if(mode STREQUAL "encipher")
      orbelin_stage_enciphered(${in} ${to}/${rel})
    else()
      orbelin_stage_copy(${in} ${to}/${rel})
    endif()
  endforeach()
  set(orbelin_data_outputs ${orbelin_data_outputs} PARENT_SCOPE)
endfunction()

orbelin_stage_copy(${orbelin_key_source} ${ORBELIN_DATA_DIR}/Keys.txt)
foreach(subject math russian)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/${subject})
  set(tree ${ORBELIN_DATA_DIR}/${subject})
  file(MAKE_DIRECTORY ${tree})
  orbelin_stage_copy(${orbelin_key_source} ${tree}/Keys.txt)
  orbelin_stage_tree(${src}/Gra *.gra ${tree}/Gra encipher)
  orbelin_stage_tree(${src}/HelpForTeam *.hlp ${tree}/HelpForTeam encipher)
  orbelin_stage_tree(${src}/Picture * ${tree}/Picture copy)
  orbelin_stage_tree(${CMAKE_CURRENT_SOURCE_DIR}/common * ${tree} copy)
  # Globbed, so a catalogue added later is picked up.
  file(GLOB catalogue CONFIGURE_DEPENDS ${src}/catalogue.txt)
  if(catalogue)
    orbelin_stage_copy(${catalogue} ${tree}/catalogue.txt)
  endif()
endforeach()

add_custom_target(data ALL DEPENDS ${orbelin_data_outputs})
