# The game's subsystems: one folder each under src/game/ (listing its sources in sources.cmake) and, when it has
# tests, under tests/game/ (with a CMakeLists.txt). This is the one list of them. A folder that is not in it, or a
# listed subsystem without its sources, stops the configure rather than being skipped.
set(SNIPER_GAME_SUBSYSTEMS assets state weapon ballistics bulletcam hud menus missions campaign ambient ads)

# Fails the configure when a folder under `dir` is not a listed subsystem or lacks `file`; with `every_listed`,
# also when a listed subsystem has no such folder.
function(sniper_check_subsystem_folders dir file every_listed)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  foreach(entry ${entries})
    if(NOT IS_DIRECTORY ${dir}/${entry})
      continue()
    endif()
    if(NOT entry IN_LIST SNIPER_GAME_SUBSYSTEMS)
      message(FATAL_ERROR "${dir}/${entry} is not a game subsystem: fix the folder's name, or add it to "
                          "SNIPER_GAME_SUBSYSTEMS in src/game/subsystems.cmake")
    endif()
    if(NOT EXISTS ${dir}/${entry}/${file})
      message(FATAL_ERROR "${dir}/${entry} has no ${file}")
    endif()
  endforeach()
  if(every_listed)
    foreach(subsystem ${SNIPER_GAME_SUBSYSTEMS})
      if(NOT IS_DIRECTORY ${dir}/${subsystem})
        message(FATAL_ERROR "game subsystem '${subsystem}' has no folder ${dir}/${subsystem}")
      endif()
    endforeach()
  endif()
endfunction()
