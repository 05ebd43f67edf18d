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

file(GLOB recipe_books CONFIGURE_DEPENDS content/sounds/*.sounds)
foreach(book ${recipe_books})
    get_filename_component(name ${book} NAME_WE)
    set(stamp ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.sounds.stamp)
    add_custom_command(OUTPUT ${stamp} DEPENDS ${book} cmake/render-sounds.sh content/sounds/ingredients.txt
                       COMMENT "Rendering the sounds of ${name}"
                       COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/render-sounds.sh ${book} ${audio_folder}/sounds
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
    list(APPEND audio_files ${stamp})
endforeach()

add_custom_target(audio ALL DEPENDS ${audio_files})
