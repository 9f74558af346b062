# Clocks and faders headless: the clock's count on the driven counter with its hands and tick sound,
# breaking and mending every clock at once with the faders asleep meanwhile, the fader's two tables
# with the body's collidability and the player never shut inside a fader, and both stored forms.
ombrisle_test(timing_tests
  timing/ClockTest.cpp
  timing/FaderTest.cpp
  LIBS ombrisle_app ombrisle_components)
