target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ad_facade.cpp
)
