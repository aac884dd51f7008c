Generator Title  : Quillet 2
Generator Author : Arvenzi - Software Designer
Module Title     : Fattura
Module Author    : Mario Rossi
Notes            : Modulo vuoto di prova
Module Password  : NOPASSWORD
Security Info    :  0 

Page Width       :  11910 
Page Height      :  16845 
Margin Top       :  0 
Margin Left      :  0 
Free Property 1  : 
Free Property 2  : 
Free Property 3  : 
Free Property 4  : 
Free Property 5  : 
Free Property 6  : 
Free Property 7  : 
Free Property 8  : 

