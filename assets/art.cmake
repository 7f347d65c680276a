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
# Meshes on textures of their own: the chest template and the characters (see models.json "textured").
set(BS_TEXTURED_MESHES)
foreach(path Models/Chests/chest Models/Characters/human Models/Characters/cat Models/Characters/cow)
  list(APPEND BS_TEXTURED_MESHES ${BS_RESOURCE_DIR}/${path}.mesh)
endforeach()
add_custom_command(OUTPUT ${BS_MODEL_FILES} ${BS_PREFAB_FILES} ${BS_TEXTURED_MESHES}
  COMMAND meshgen ${BS_ART}/models.json ${BS_ART}/tiles.json ${BS_ART}/models.txt ${BS_ART}/prefabs.txt
          ${BS_RESOURCE_DIR}
  DEPENDS meshgen ${BS_ART}/models.json ${BS_ART}/tiles.json ${BS_ART}/models.txt ${BS_ART}/prefabs.txt
  COMMENT "Generating block meshes" VERBATIM)
add_custom_target(art_meshes DEPENDS ${BS_MODEL_FILES} ${BS_PREFAB_FILES} ${BS_TEXTURED_MESHES})
add_dependencies(resources art_meshes)

# Textures: the block atlas, the painting atlas, chest textures, skins and character pictures.
# Previews for looking at go to the build folder, not the resources.
set(BS_ART_PREVIEWS ${CMAKE_BINARY_DIR}/art_previews)
set(BS_TEXTURE_STAMP ${CMAKE_CURRENT_BINARY_DIR}/textures.stamp)
add_custom_command(OUTPUT ${BS_TEXTURE_STAMP}
  COMMAND texgen ${BS_ART} ${BS_RESOURCE_DIR} ${BS_ART_PREVIEWS}
  COMMAND ${CMAKE_COMMAND} -E touch ${BS_TEXTURE_STAMP}
  DEPENDS texgen ${BS_ART}/tiles.json ${BS_ART}/tilestyles.json ${BS_ART}/chests.json ${BS_ART}/skins.json
  COMMENT "Painting textures" VERBATIM)
add_custom_target(art_textures DEPENDS ${BS_TEXTURE_STAMP})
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
