# Every room of the catalogue gets its tests from the catalogue itself, so a room that is listed needs no line here:
# the rooms of Assets/Settings/Story.yaml's chapters and its challengeLevels, and each alternativeLevel that one of
# their settings names. Each is played
#   - by its walk, tests/walkthroughs/rooms/LevelNN.walk, as the glob of walks adds it, and again on a tablet;
#   - by Autoplay from its opening dialogue to the portal, at time scales 1 and 15;
#   - by its random play, tests/walkthroughs/monkey/LevelNN.walk, with each of three seeds;
#   - in each of its views, wide, at 720p and on a tablet, where nothing it must show may be covered or cut.
# A room that lacks one of its files fails these tests, and rooms/Current says which.
#
# Under the sanitizers each room is played by its walk once, and its random play only with the seed of the day (the
# day of the year), so that a room costs that run little: the optimised run holds the rest.

set(story ${PROJECT_SOURCE_DIR}/Assets/Settings/Story.yaml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${story})
file(READ ${story} storyText)
string(REGEX MATCHALL "Settings/Levels/Level[0-9]+" listed "${storyText}")
set(rooms "")
foreach(setting IN LISTS listed)
    set(file ${PROJECT_SOURCE_DIR}/Assets/${setting}.yaml)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} settingText)
    get_filename_component(room ${setting} NAME)
    list(APPEND rooms ${room})
    if(settingText MATCHES "alternativeLevel: *(Settings/Levels/Level[0-9]+)")
        get_filename_component(room ${CMAKE_MATCH_1} NAME)
        list(APPEND rooms ${room})
    endif()
endforeach()
list(REMOVE_DUPLICATES rooms)

# The seeds are ones that once found faults: 2 and 4 in the workshop and at its end, 10 in the hub.
set(monkeySeeds 2 4 10)
if(sanitized)
    string(TIMESTAMP day "%j" UTC)
    string(REGEX REPLACE "^0+" "" monkeySeeds ${day})
endif()

# A walk starts before the test programs' cases, which are short (see longTests for the longest walks).
function(add_walk name)
    add_test(NAME ${name} COMMAND lanternfall-drive ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES COST 10)
    if(sanitized)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${sanitizedSeconds})
    endif()
endfunction()

set(generated ${CMAKE_CURRENT_BINARY_DIR}/walkthroughs/autoplay)
foreach(room IN LISTS rooms)
    file(READ ${PROJECT_SOURCE_DIR}/Assets/Settings/Levels/${room}.yaml settingText)
    if(NOT sanitized)
        # The first room has its devices of its own below.
        if(NOT room STREQUAL "Level60")
            add_walk(walkthroughs/rooms/${room}.walk/1024x768 --size 1024x768 tests/walkthroughs/rooms/${room}.walk)
        endif()
        # Every view, wide, at 720p and on a tablet: nothing the player must touch or read lies under the interface
        # or outside the safe part of the picture. A room is framed for its screen as it opens, so each size starts
        # afresh.
        set(lines "launch ${room}\n")
        if(settingText MATCHES "startingDialogueId:")
            string(APPEND lines "talk\n")
        endif()
        file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/walkthroughs/uncovered/${room}.walk
            CONTENT "# Each view of ${room}. Made from the catalogue.\n${lines}expect uncovered\n")
        foreach(size IN ITEMS 2532x1170 1280x720 1024x768)
            add_walk(walkthroughs/uncovered/${room}.walk/${size} --size ${size}
                ${CMAKE_CURRENT_BINARY_DIR}/walkthroughs/uncovered/${room}.walk)
        endforeach()
        foreach(scale IN ITEMS 1 15)
            set(lines "launch ${room}\nautoplay ${scale}\n")
            # A room that the story leaves by a cinematic: Autoplay plays rooms, so the walk skips it as a player may.
            if(settingText MATCHES "postCinematic:")
                string(APPEND lines "expect screen CINEMATIC\ntap ShowSkip\ntap Skip\n")
            endif()
            string(APPEND lines "expect screen LEVEL_COMPLETE\n"
                "expect autoplay log \" ----- Loaded: ${room} ----- \"\n")
            if(settingText MATCHES "startingDialogueId:")
                string(APPEND lines "expect autoplay log \"Begin dialogue\"\n")
            endif()
            string(APPEND lines "expect autoplay log \" ----- Completed: ${room} ----- \"\n"
                "expect autoplay log \" Average FPS: 60 at time scale ${scale}\"\n")
            set(name ${room})
            if(scale EQUAL 15)
                set(name ${room}At15)
            endif()
            file(CONFIGURE OUTPUT ${generated}/${name}.walk
                CONTENT "# Autoplay takes ${room} by the hints alone, at time scale ${scale}. Made from the catalogue.\n${lines}")
            add_walk(walkthroughs/autoplay/${name}.walk ${generated}/${name}.walk)
        endforeach()
    endif()
    foreach(seed IN LISTS monkeySeeds)
        add_walk(walkthroughs/monkey/${room}.walk/seed${seed} --seed ${seed} tests/walkthroughs/monkey/${room}.walk)
    endforeach()
endforeach()

# Random play beyond the rooms: the hub, and the first room at other moments.
file(GLOB monkeyWalks CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} walkthroughs/monkey/*.walk)
foreach(script IN LISTS monkeyWalks)
    get_filename_component(room ${script} NAME_WE)
    if(room IN_LIST rooms)
        continue()
    endif()
    foreach(seed IN LISTS monkeySeeds)
        add_walk(${script}/seed${seed} --seed ${seed} tests/${script})
    endforeach()
endforeach()
