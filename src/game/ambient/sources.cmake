target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/disable_blood.cpp
  ${CMAKE_CURRENT_LIST_DIR}/move_animator.cpp
)
