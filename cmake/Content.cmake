# The programs look for their content beside themselves, and for what is made from it in audio/.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(SOX sox REQUIRED)

set(audio_folder ${CMAKE_BINARY_DIR}/audio)
file(MAKE_DIRECTORY ${audio_folder}/music ${audio_folder}/sounds)

file(GLOB scores CONFIGURE_DEPENDS content/music/*.abc)
foreach(score ${scores})
    get_filename_component(name ${score} NAME_WE)
    set(midi ${audio_folder}/music/${name}.mid)
    add_custom_command(OUTPUT ${midi} DEPENDS ${score} cmake/render-score.sh COMMENT "Scoring ${name}"
                       COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/render-score.sh ${score} ${midi})
    list(APPEND audio_files ${midi})
endforeach()

# vellmoor_render_sounds(recipes folder [dependencies...]) adds its stamp to audio_files.
set(ingredient_folder ${CMAKE_BINARY_DIR}/CMakeFiles/ingredients)
function(vellmoor_render_sounds recipes folder)
    get_filename_component(name ${recipes} NAME)
    set(stamp ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.stamp)
    add_custom_command(OUTPUT ${stamp} DEPENDS ${recipes} cmake/render-sounds.sh ${ARGN} COMMENT "Rendering ${name}"
                       COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/render-sounds.sh ${recipes} ${folder} ${ingredient_folder}
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
    set(audio_files ${audio_files} ${stamp} PARENT_SCOPE)
endfunction()

vellmoor_render_sounds(${PROJECT_SOURCE_DIR}/content/sounds/ingredients.txt ${ingredient_folder})
list(GET audio_files -1 ingredients)
file(GLOB recipe_books CONFIGURE_DEPENDS content/sounds/*.sounds)
foreach(book ${recipe_books})
    vellmoor_render_sounds(${book} ${audio_folder}/sounds ${ingredients})
endforeach()

add_custom_target(audio ALL DEPENDS ${audio_files})
