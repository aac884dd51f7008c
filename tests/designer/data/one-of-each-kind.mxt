Generator Title  : Quillet 2
Generator Author : Arvenzi - Software Designer
Module Title     : Modulo completo
Module Author    : Ufficio
Notes            : Un elemento per tipo
Module Password  : NOPASSWORD
Security Info    :  0 

Page Width       :  11910 
Page Height      :  16845 
Margin Top       :  10 
Margin Left      :  15 
Free Property 1  : 
Free Property 2  : 
Free Property 3  : 
Free Property 4  : 
Free Property 5  : 
Free Property 6  : 
Free Property 7  : 
Free Property 8  : 

Alignment        :  1 
BackColor        :  65535 
BackStyle        :  1 
Caption          : Dettagli - Quantità
DataField        : 
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  1 
ForeColor        :  255 
Height           :  4 
Index            :  1 
Left             :  25 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Quantità
Top              :  120 
Visible          :  1 
Width            :  30 

Alignment        :  2 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totale documento  
DataField        : 
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  1 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  5 
Index            :  2 
Left             : -3 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  250 
Visible          :  1 
Width            :  40 

Alignment        :  0 
BackColor        :  8421376 
BackStyle        :  1 
Caption          : 
DataField        : 
FontName         : MS Sans Serif
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  ,3 
Index            :  1 
Left             :  0 
Picture          : NoPicture
Tag              : hGuide
ToolTipText      : Guida Orizzontale
Top              :  100 
Visible          :  1 
Width            :  11910 

Alignment        :  0 
BackColor        :  16776960 
BackStyle        :  1 
Caption          : 
DataField        : 
FontName         : MS Sans Serif
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  16845 
Index            :  1 
Left             :  60 
Picture          : NoPicture
Tag              : vGuide
ToolTipText      : Guida Verticale
Top              :  0 
Visible          :  1 
Width            :  ,3 

