target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hit_body.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hit_head.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hit_normal.cpp
)
