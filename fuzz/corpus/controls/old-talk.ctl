Button
 Name: ZARQ Talk x
 Key1: x
 Key2: None
 Pressed:  say("He said "hi"");
 Released: ;
