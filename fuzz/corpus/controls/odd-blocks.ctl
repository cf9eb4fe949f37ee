 Button
BUTTON
 name:Fire
KEY1:a
Button
Name: A
Key1: B
Key2: C
Pressed: D
Button
Name: E
Buttons