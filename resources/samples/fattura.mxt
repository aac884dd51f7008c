Generator Title  : Quillet 2
Generator Author : Arvenzi - Software Designer
Module Title     : Fattura
Module Author    : Esempio
Notes            : Fattura su foglio A4 con 30 righe di dettaglio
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

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dati personali - Denominazione
DataField        : Dati personali - Denominazione
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  1 
Left             :  15 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dati personali - Denominazione
Top              :  12 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dati personali - Indirizzo
DataField        : Dati personali - Indirizzo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  2 
Left             :  15 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dati personali - Indirizzo
Top              :  17 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dati personali - Contatti
DataField        : TFX
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  3 
Left             :  15 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dati personali - Contatti
Top              :  22 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dati personali - Contatti
DataField        : ESX
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  4 
Left             :  15 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dati personali - Contatti
Top              :  27 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dati personali - Dati Fiscali
DataField        : FPCX
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  5 
Left             :  15 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dati personali - Dati Fiscali
Top              :  32 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Spett.le
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  6 
Left             :  110 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  42 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Intestatario - Denominazione
DataField        : Intestatario - Denominazione
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  7 
Left             :  110 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Intestatario - Denominazione
Top              :  47 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Intestatario - Indirizzo
DataField        : Intestatario - Indirizzo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  8 
Left             :  110 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Intestatario - Indirizzo
Top              :  52 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Intestatario - Dati Fiscali
DataField        : FX
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  9 
Left             :  110 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Intestatario - Dati Fiscali
Top              :  57 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Intestatario - Dati Fiscali
DataField        : PX
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  10 
Left             :  110 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Intestatario - Dati Fiscali
Top              :  62 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Documento - Tipo
DataField        : Documento - Tipo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  11 
Left             :  15 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Documento - Tipo
Top              :  47 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Numero
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  12 
Left             :  15 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  52 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Documento - Numero
DataField        : Documento - Numero
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  13 
Left             :  40 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Documento - Numero
Top              :  52 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Data
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  14 
Left             :  15 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  57 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Documento - Data di emissione
DataField        : Documento - Data di emissione
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  15 
Left             :  40 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Documento - Data di emissione
Top              :  57 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Pagina
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  16 
Left             :  15 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  62 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Documento - Pagina
DataField        : Documento - Pagina
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  17 
Left             :  40 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Documento - Pagina
Top              :  62 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Documento - Riferimento
DataField        : Documento - Riferimento
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  18 
Left             :  15 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Documento - Riferimento
Top              :  68 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Documento - Note
DataField        : Documento - Note
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  19 
Left             :  15 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Documento - Note
Top              :  73 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Codice
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  20 
Left             :  10 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  80 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Descrizione
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  21 
Left             :  25 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  80 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Prezzo
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  22 
Left             :  82 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  80 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Q.tà
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  23 
Left             :  96 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  80 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Imponibile
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  24 
Left             :  105 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  80 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : IVA
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  25 
Left             :  126 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  80 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Imposta
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  26 
Left             :  138 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  80 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totale
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  27 
Left             :  168 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  80 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dettagli - Codice
DataField        : Dettagli - Codice
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  28 
Left             :  10 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Codice
Top              :  86 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dettagli - Descrizione
DataField        : Dettagli - Descrizione
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  29 
Left             :  25 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Descrizione
Top              :  86 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dettagli - Prezzo unitario
DataField        : Dettagli - Prezzo unitario
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  30 
Left             :  70 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Prezzo unitario
Top              :  86 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dettagli - Quantità
DataField        : Dettagli - Quantità
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  31 
Left             :  96 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Quantità
Top              :  86 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dettagli - Imponibile
DataField        : Dettagli - Imponibile
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  32 
Left             :  100 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Imponibile
Top              :  86 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dettagli - Aliquota IVA
DataField        : Dettagli - Aliquota IVA
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  33 
Left             :  126 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Aliquota IVA
Top              :  86 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dettagli - Imposta
DataField        : Dettagli - Imposta
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  34 
Left             :  128 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Imposta
Top              :  86 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Dettagli - Totale
DataField        : Dettagli - Totale
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  35 
Left             :  156 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Dettagli - Totale
Top              :  86 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : IVA
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  36 
Left             :  10 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  238 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Imponibile
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  37 
Left             :  25 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  238 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Imposta
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  38 
Left             :  55 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  238 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totale
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  39 
Left             :  82 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  238 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Riepiloghi - Aliquota IVA
DataField        : Riepiloghi - Aliquota IVA
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  40 
Left             :  10 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Riepiloghi - Aliquota IVA
Top              :  243 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Riepiloghi - Imponibile
DataField        : Riepiloghi - Imponibile
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  41 
Left             :  20 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Riepiloghi - Imponibile
Top              :  243 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Riepiloghi - Imposta
DataField        : Riepiloghi - Imposta
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  42 
Left             :  45 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Riepiloghi - Imposta
Top              :  243 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Riepiloghi - Totale
DataField        : Riepiloghi - Totale
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  43 
Left             :  70 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Riepiloghi - Totale
Top              :  243 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Imponibile
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  44 
Left             :  125 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  238 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totali - Imponibile
DataField        : Totali - Imponibile
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  45 
Left             :  170 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Totali - Imponibile
Top              :  238 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Imposta
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  46 
Left             :  125 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  243 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totali - Imposta
DataField        : Totali - Imposta
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  47 
Left             :  170 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Totali - Imposta
Top              :  243 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totale documento
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  48 
Left             :  125 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  248 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totali - Totale Documento
DataField        : Totali - Totale Documento
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  49 
Left             :  170 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Totali - Totale Documento
Top              :  248 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Sconto %
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  50 
Left             :  125 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  253 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totali - Percentuale di sconto
DataField        : Totali - Percentuale di sconto
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  51 
Left             :  170 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Totali - Percentuale di sconto
Top              :  253 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Sconto
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  52 
Left             :  125 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  258 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totali - Sconto
DataField        : Totali - Sconto
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  53 
Left             :  170 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Totali - Sconto
Top              :  258 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Acconti
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  54 
Left             :  125 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  263 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totali - Acconti
DataField        : Totali - Acconti
FontName         : Courier New
FontBold         :  0 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  55 
Left             :  170 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Totali - Acconti
Top              :  263 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Importo dovuto
DataField        : Inserisci Testo
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  56 
Left             :  125 
Picture          : NoPicture
Tag              : txtLabel
ToolTipText      : Campo Libero
Top              :  268 
Visible          :  1 
Width            :  30 

Alignment        :  0 
BackColor        : -2147483643 
BackStyle        :  0 
Caption          : Totali - Importo dovuto
DataField        : Totali - Importo dovuto
FontName         : Courier New
FontBold         :  1 
FontItalic       :  0 
FontSize         :  8,25 
FontStrikethru   :  0 
FontUnderline    :  0 
ForeColor        : -2147483640 
Height           :  4 
Index            :  57 
Left             :  170 
Picture          : NoPicture
Tag              : dbLabel
ToolTipText      : Totali - Importo dovuto
Top              :  268 
Visible          :  1 
Width            :  30 

