Generator Title  : Quillet 2
Generator Author : Arvenzi - Software Designer
Module Title     : Fattura di prova
Module Author    : Ufficio
Notes            : Modulo per i test
Module Password  : NOPASSWORD
Security Info    :  0 

Page Width       :  11910 
Page Height      :  16845 
Margin Top       :  5 
Margin Left      :  3 
Free Property 1  : 
Free Property 2  : 
Free Property 3  : 
Free Property 4  : 
Free Property 5  : 
Free Property 6  : 
Free Property 7  : 
Free Property 8  : 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : Dati personali - Denominazione
DataField        : Dati personali - Denominazione
FontName         : Arial
FontBold         :  1 
FontItalic       :  1 
FontSize         :  14 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  1 
Left             :  20 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dati personali - Denominazione
Top              :  10 
Visible          :  1 
Width            :  25,93 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : Dati personali - Contatti
DataField        : TFESX
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  2 
Left             :  20 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dati personali - Contatti
Top              :  15 
Visible          :  1 
Width            :  25,93 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : Intestatario - Dati Fiscali
DataField        : FPC
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  3 
Left             :  110 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Intestatario - Dati Fiscali
Top              :  40 
Visible          :  1 
Width            :  25,93 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : Città e provincia
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  1 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  5 
Left             :  110 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  30 
Visible          :  1 
Width            :  25,93 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : Documento - Pagina
DataField        : Documento - Pagina
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  6 
Left             :  180 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Documento - Pagina
Top              :  10 
Visible          :  1 
Width            :  25,93 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : Dettagli - Codice
DataField        : Dettagli - Codice
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  7 
Left             :  10 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Codice
Top              :  80 
Visible          :  1 
Width            :  25,93 

Alignment        :  1 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : Dettagli - Totale
DataField        : Dettagli - Totale
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  8 
Left             :  170 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Totale
Top              :  80 
Visible          :  1 
Width            :  25,93 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : Riepiloghi - Aliquota IVA
DataField        : Riepiloghi - Aliquota IVA
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  9 
Left             :  10 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Riepiloghi - Aliquota IVA
Top              :  240 
Visible          :  1 
Width            :  25,93 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : Riepiloghi - Imponibile
DataField        : Riepiloghi - Imponibile
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  10 
Left             :  40 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Riepiloghi - Imponibile
Top              :  240 
Visible          :  1 
Width            :  25,93 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : Totali - Totale Documento
DataField        : Totali - Totale Documento
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  1 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  11 
Left             :  170 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Totali - Totale Documento
Top              :  270 
Visible          :  1 
Width            :  25,93 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  1 
Caption          : dettagli - codice
DataField        : dettagli - codice
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  3,97 
Index            :  12 
Left             :  60 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : dettagli - codice
Top              :  60 
Visible          :  1 
Width            :  25,93 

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
Top              :  50 
Visible          :  1 
Width            :  11910 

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
Height           :  16845 
Index            :  1 
Left             :  100 
Picture          : NoPicture
Tag              : vGuide
ToolTipText      : Guida Verticale
Top              :  0 
Visible          :  1 
Width            :  ,3 

