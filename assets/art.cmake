# Block meshes, textures and sounds, generated from the sources in assets/art by our own tools.
set(BS_ART ${CMAKE_CURRENT_SOURCE_DIR}/art)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${BS_ART}/models.txt ${BS_ART}/prefabs.txt ${BS_ART}/sounds.txt ${BS_ART}/music.txt)

# bs_art_outputs(VAR LIST DIR EXT): the files a name list becomes, DIR/<name>.EXT in the resource folder.
function(bs_art_outputs var list dir ext)
  file(STRINGS ${list} names)
  set(outputs)
  foreach(name ${names})
    string(STRIP "${name}" name)
    if(name)
      list(APPEND outputs ${BS_RESOURCE_DIR}/${dir}/${name}.${ext})
    endif()
  endforeach()
  set(${var} ${outputs} PARENT_SCOPE)
endfunction()

bs_art_outputs(BS_MODEL_FILES ${BS_ART}/models.txt Models/Blocks mesh)
bs_art_outputs(BS_PREFAB_FILES ${BS_ART}/prefabs.txt Models/Blocks mesh)
# Meshes on textures of their own: the chest template (models.json "textured"), and the
# characters of rigs.json: each part, the whole figure and the rig with its clips.
set(BS_TEXTURED_MESHES ${BS_RESOURCE_DIR}/Models/Chests/chest.mesh)
file(READ ${BS_ART}/rigs.json BS_RIGS_JSON)
string(JSON BS_RIG_COUNT LENGTH "${BS_RIGS_JSON}")
math(EXPR BS_RIG_LAST "${BS_RIG_COUNT} - 1")
foreach(i RANGE ${BS_RIG_LAST})
  string(JSON kind MEMBER "${BS_RIGS_JSON}" ${i})
  list(APPEND BS_TEXTURED_MESHES ${BS_RESOURCE_DIR}/Models/Characters/${kind}.mesh
       ${BS_RESOURCE_DIR}/Models/Characters/Rigs/${kind}.json)
  string(JSON parts GET "${BS_RIGS_JSON}" ${kind} parts)
  string(JSON part_count LENGTH "${parts}")
  math(EXPR part_last "${part_count} - 1")
  foreach(j RANGE ${part_last})
    string(JSON part GET "${parts}" ${j} name)
    list(APPEND BS_TEXTURED_MESHES ${BS_RESOURCE_DIR}/Models/Characters/Parts/${kind}/${part}.mesh)
  endforeach()
endforeach()
foreach(name earth_ground island moon_ground crater asteroid1 asteroid2 asteroid3)
  list(APPEND BS_TEXTURED_MESHES ${BS_RESOURCE_DIR}/Models/Scenery/${name}.mesh)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BS_ART}/rigs.json)
add_custom_command(OUTPUT ${BS_MODEL_FILES} ${BS_PREFAB_FILES} ${BS_TEXTURED_MESHES}
  COMMAND meshgen ${BS_ART}/models.json ${BS_ART}/tiles.json ${BS_ART}/models.txt ${BS_ART}/prefabs.txt
          ${BS_RESOURCE_DIR} ${BS_ART}/rigs.json
  DEPENDS meshgen ${BS_ART}/models.json ${BS_ART}/tiles.json ${BS_ART}/models.txt ${BS_ART}/prefabs.txt
          ${BS_ART}/rigs.json
  COMMENT "Generating block meshes" VERBATIM)
add_custom_target(art_meshes DEPENDS ${BS_MODEL_FILES} ${BS_PREFAB_FILES} ${BS_TEXTURED_MESHES})
add_dependencies(resources art_meshes)

# Textures: the block atlas, the painting atlas, chest textures, skins and character pictures.
# Previews for looking at go to the build folder, not the resources.
set(BS_ART_PREVIEWS ${CMAKE_BINARY_DIR}/art_previews)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BS_ART}/skins.json ${BS_ART}/chests.json)

# bs_json_key_outputs(VAR FILE SECTION DIR): DIR/<key>.png for every key of FILE's object SECTION
# (the whole file when SECTION is empty).
function(bs_json_key_outputs var file section dir)
  file(READ ${file} json)
  if(section)
    string(JSON json GET "${json}" ${section})
  endif()
  string(JSON count LENGTH "${json}")
  set(outputs ${${var}})
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON key MEMBER "${json}" ${i})
      list(APPEND outputs ${BS_RESOURCE_DIR}/${dir}/${key}.png)
    endforeach()
  endif()
  set(${var} ${outputs} PARENT_SCOPE)
endfunction()

set(BS_TEXTURE_FILES ${BS_RESOURCE_DIR}/Textures/Blocks/atlas.png ${BS_RESOURCE_DIR}/Textures/Paintings/atlas.png)
bs_json_key_outputs(BS_TEXTURE_FILES ${BS_ART}/chests.json "" Textures/Chests)
bs_json_key_outputs(BS_TEXTURE_FILES ${BS_ART}/skins.json humans Textures/Skins)
bs_json_key_outputs(BS_TEXTURE_FILES ${BS_ART}/skins.json cats Textures/Skins/cat)
bs_json_key_outputs(BS_TEXTURE_FILES ${BS_ART}/skins.json cows Textures/Skins/cow)
bs_json_key_outputs(BS_TEXTURE_FILES ${BS_ART}/skins.json characters Textures/Characters)
foreach(name grass moon_dust rock earth earth_clouds moon mars planet_detail haze)
  list(APPEND BS_TEXTURE_FILES ${BS_RESOURCE_DIR}/Textures/Scenery/${name}.png)
endforeach()
add_custom_command(OUTPUT ${BS_TEXTURE_FILES}
  COMMAND texgen ${BS_ART} ${BS_RESOURCE_DIR} ${BS_ART_PREVIEWS}
  DEPENDS texgen ${BS_ART}/tiles.json ${BS_ART}/tilestyles.json ${BS_ART}/chests.json ${BS_ART}/skins.json
  COMMENT "Painting textures" VERBATIM)
add_custom_target(art_textures DEPENDS ${BS_TEXTURE_FILES})
add_dependencies(resources art_textures)

# Sounds and music, synthesised; the list "Sounds/sounds" names every clip.
bs_art_outputs(BS_SOUND_FILES ${BS_ART}/sounds.txt Sounds wav)
bs_art_outputs(BS_MUSIC_FILES ${BS_ART}/music.txt Music wav)
add_custom_command(OUTPUT ${BS_SOUND_FILES} ${BS_MUSIC_FILES} ${BS_RESOURCE_DIR}/Sounds/sounds.txt
  COMMAND soundgen ${BS_ART}/sounds.txt ${BS_ART}/music.txt ${BS_RESOURCE_DIR}
  DEPENDS soundgen ${BS_ART}/sounds.txt ${BS_ART}/music.txt
  COMMENT "Synthesising sounds and music" VERBATIM)
add_custom_target(art_sounds DEPENDS ${BS_SOUND_FILES} ${BS_MUSIC_FILES} ${BS_RESOURCE_DIR}/Sounds/sounds.txt)
add_dependencies(resources art_sounds)

# A contact sheet of every mesh drawn with its texture (build target art_previews; not a resource).
add_custom_target(art_previews
  COMMAND modelsheet ${BS_RESOURCE_DIR} ${BS_ART}/models.txt ${BS_ART}/prefabs.txt ${BS_ART_PREVIEWS}/models.png
  DEPENDS modelsheet art_meshes art_textures
  COMMENT "Drawing the model contact sheet" VERBATIM)
