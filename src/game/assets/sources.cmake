target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sound_ambience.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_music.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_sfx.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_voice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_assets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_hud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_surfaces.cpp
)
