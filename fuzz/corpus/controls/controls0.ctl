Button
 Name: TTRS Fire
 Key1: Left Control
 Key2: Mouse Button 1
 Pressed:  ctl_bFire=1;
 Released: ctl_bFire=0;
Button
 Name: TTRS Talk
 Key1: T
 Key2: None
 Pressed:  con_bTalk=1;
 Released: 
Button
 Name: ZARQ Talk Hello
 Key1: H
 Key2: None
 Pressed:  say("^cff0000Hello \"all\"");
 Released: ;
Button
 Name: Team talk mode
 Key1: M
 Key2: None
 Pressed:  cmd_x=1;
 Released: y;
Axis "move u/d" "None" 100 0 NotInverted Relative NotSmooth
GlobalSmoothAxes
GlobalSensitivity 25
