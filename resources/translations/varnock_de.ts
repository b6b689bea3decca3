<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Credits</name>
    <message>
        <source>Opening names: the chess opening names of the lichess.org project (lichess-org/chess-openings), dedicated to the public domain (CC0 1.0).</source>
        <translation>Eröffnungsnamen: die Namen der Schacheröffnungen des Projekts lichess.org (lichess-org/chess-openings), als gemeinfrei gewidmet (CC0 1.0).</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Cannot read the bitmap &quot;%1&quot;</source>
        <translation>Die Bitmap „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 16 MB</source>
        <translation>„%1“ ist größer als 16 MB</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PGN game: %2</source>
        <translation>„%1“ ist keine PGN-Partie: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: %2</source>
        <translation>„%1“ kann nicht nachgespielt werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was played only in part: the board refused a move</source>
        <translation>„%1“ wurde nur zum Teil nachgespielt: Das Brett hat einen Zug abgelehnt</translation>
    </message>
    <message>
        <source>its first game is longer than 4 MB</source>
        <translation>ihre erste Partie ist länger als 4 MB</translation>
    </message>
    <message>
        <source>a comment &quot;{&quot; is not closed</source>
        <translation>ein Kommentar „{“ wird nicht geschlossen</translation>
    </message>
    <message>
        <source>a &quot;)&quot; closes no variation</source>
        <translation>ein „)“ schließt keine Variante</translation>
    </message>
    <message>
        <source>a tag is malformed near &quot;%1&quot;</source>
        <translation>ein Tag ist fehlerhaft bei „%1“</translation>
    </message>
    <message>
        <source>the tag %1 is not closed</source>
        <translation>das Tag %1 wird nicht geschlossen</translation>
    </message>
    <message>
        <source>the tag %1 has no closing &quot;]&quot;</source>
        <translation>dem Tag %1 fehlt das schließende „]“</translation>
    </message>
    <message>
        <source>a &quot;}&quot; closes no comment</source>
        <translation>ein „}“ schließt keinen Kommentar</translation>
    </message>
    <message>
        <source>a &quot;]&quot; closes no tag</source>
        <translation>ein „]“ schließt kein Tag</translation>
    </message>
    <message>
        <source>the game has more than %1 half-moves</source>
        <translation>die Partie hat mehr als %1 Halbzüge</translation>
    </message>
    <message>
        <source>a variation &quot;(&quot; is not closed</source>
        <translation>eine Variante „(“ wird nicht geschlossen</translation>
    </message>
    <message>
        <source>the text holds no game</source>
        <translation>der Text enthält keine Partie</translation>
    </message>
    <message>
        <source>its FEN tag is refused: %1</source>
        <translation>ihr FEN-Tag wird abgelehnt: %1</translation>
    </message>
    <message>
        <source>move %1 is not a legal move</source>
        <translation>Zug %1 ist kein erlaubter Zug</translation>
    </message>
    <message>
        <source>move %1 is not a move</source>
        <translation>Zug %1 ist kein Zug</translation>
    </message>
    <message>
        <source>move %1 is ambiguous</source>
        <translation>Zug %1 ist mehrdeutig</translation>
    </message>
    <message>
        <source>The frame picture &quot;%1&quot; is %2 pixels thick; at most %3 are allowed</source>
        <translation>Das Rahmenbild „%1“ ist %2 Pixel dick; höchstens %3 sind erlaubt</translation>
    </message>
    <message>
        <source>there is no text to read</source>
        <translation>es gibt keinen Text zu lesen</translation>
    </message>
    <message>
        <source>the text is no single FEN line</source>
        <translation>der Text ist keine einzelne FEN-Zeile</translation>
    </message>
    <message>
        <source>a FEN has 4 to 6 fields, this one has %1</source>
        <translation>eine FEN hat 4 bis 6 Felder, diese hat %1</translation>
    </message>
    <message>
        <source>rank %1 does not have 8 squares</source>
        <translation>die %1. Reihe hat keine 8 Felder</translation>
    </message>
    <message>
        <source>rank %1 has more than 8 squares</source>
        <translation>die %1. Reihe hat mehr als 8 Felder</translation>
    </message>
    <message>
        <source>more than 8 ranks</source>
        <translation>mehr als 8 Reihen</translation>
    </message>
    <message>
        <source>fewer than 8 ranks</source>
        <translation>weniger als 8 Reihen</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos; in the placement</source>
        <translation>unerwartetes Zeichen „%1“ in der Figurenstellung</translation>
    </message>
    <message>
        <source>bad castling field &apos;%1&apos;</source>
        <translation>ungültiges Rochadefeld „%1“</translation>
    </message>
    <message>
        <source>side to move must be &apos;w&apos; or &apos;b&apos;, not &apos;%1&apos;</source>
        <translation>die Seite am Zug muss „w“ oder „b“ sein, nicht „%1“</translation>
    </message>
    <message>
        <source>bad en-passant square &apos;%1&apos;</source>
        <translation>ungültiges En-passant-Feld „%1“</translation>
    </message>
    <message>
        <source>bad move counter &apos;%1&apos;</source>
        <translation>ungültiger Zugzähler „%1“</translation>
    </message>
    <message>
        <source>bad move number &apos;%1&apos;</source>
        <translation>ungültige Zugnummer „%1“</translation>
    </message>
    <message>
        <source>%1 has no king</source>
        <translation>%1 hat keinen König</translation>
    </message>
    <message>
        <source>%1 has more promoted pieces than missing pawns</source>
        <translation>%1 hat mehr umgewandelte Figuren als fehlende Bauern</translation>
    </message>
    <message>
        <source>%1 has %2 kings</source>
        <translation>%1 hat %2 Könige</translation>
    </message>
    <message>
        <source>%1 has %2 pawns</source>
        <translation>%1 hat %2 Bauern</translation>
    </message>
    <message>
        <source>%1 is in check, but it is not to move</source>
        <translation>%1 steht im Schach, ist aber nicht am Zug</translation>
    </message>
    <message>
        <source>the board does not have 64 squares</source>
        <translation>das Brett hat keine 64 Felder</translation>
    </message>
    <message>
        <source>a pawn stands on %1</source>
        <translation>ein Bauer steht auf %1</translation>
    </message>
    <message>
        <source>castling right %1 needs the king on %2 and a rook on %3</source>
        <translation>das Rochaderecht %1 verlangt den König auf %2 und einen Turm auf %3</translation>
    </message>
    <message>
        <source>no pawn has just passed over the en-passant square %1</source>
        <translation>kein Bauer hat eben das En-passant-Feld %1 übersprungen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a game file: %2</source>
        <translation>„%1“ ist keine Partiedatei: %2</translation>
    </message>
    <message>
        <source>it is larger than 16 MB</source>
        <translation>sie ist größer als 16 MB</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>sie ist keine Textdatei</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>sie enthält keine Partie</translation>
    </message>
    <message>
        <source>bad half-move clock &apos;%1&apos;</source>
        <translation>ungültiger Halbzugzähler „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no playable position: %2</source>
        <translation>„%1“ enthält keine spielbare Stellung: %2</translation>
    </message>
    <message>
        <source>the file has changed since it was read</source>
        <translation>die Datei hat sich geändert, seit sie gelesen wurde</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Pawn</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>kein Feld</translation>
    </message>
    <message>
        <source>%1 Promotion</source>
        <translation>%1 Umwandlung</translation>
    </message>
    <message>
        <source>%1 Castle</source>
        <translation>%1 Rochade</translation>
    </message>
    <message>
        <source>%1 Check</source>
        <translation>%1 Schach</translation>
    </message>
    <message>
        <source>%1 Check Mate</source>
        <translation>%1 Schachmatt</translation>
    </message>
    <message>
        <source>%1 Stale Mate</source>
        <translation>%1 Patt</translation>
    </message>
    <message>
        <source>%1 Draw By Repetition</source>
        <translation>%1 Remis durch Stellungswiederholung</translation>
    </message>
    <message>
        <source>%1 Draw: No Mating Material</source>
        <translation>%1 Remis: kein Mattmaterial</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 nach %3</translation>
    </message>
    <message>
        <source>%1 Capture %2</source>
        <translation>%1 schlägt %2</translation>
    </message>
    <message>
        <source>That Move Is Illegal</source>
        <translation>Dieser Zug ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Help File Missing</source>
        <translation>Die Hilfedatei fehlt</translation>
    </message>
    <message>
        <source>White Lost On Time</source>
        <translation>Weiß hat die Zeit überschritten</translation>
    </message>
    <message>
        <source>Black Lost On Time</source>
        <translation>Schwarz hat die Zeit überschritten</translation>
    </message>
    <message>
        <source>Draw: White Out Of Time, Black Cannot Mate</source>
        <translation>Remis: Weiß ohne Zeit, Schwarz kann nicht mattsetzen</translation>
    </message>
    <message>
        <source>Draw: Black Out Of Time, White Cannot Mate</source>
        <translation>Remis: Schwarz ohne Zeit, Weiß kann nicht mattsetzen</translation>
    </message>
    <message>
        <source>White Resigns</source>
        <translation>Weiß gibt auf</translation>
    </message>
    <message>
        <source>Black Resigns</source>
        <translation>Schwarz gibt auf</translation>
    </message>
    <message>
        <source>Draw Agreed</source>
        <translation>Remis vereinbart</translation>
    </message>
    <message>
        <source>Draw Claimed: Fifty Moves Without A Capture Or A Pawn Move</source>
        <translation>Remis reklamiert: fünfzig Züge ohne Schlagen oder Bauernzug</translation>
    </message>
</context>
<context>
    <name>Opponent</name>
    <message>
        <source>mate in %1</source>
        <translation>Matt in %1</translation>
    </message>
    <message>
        <source>: depth %1</source>
        <translation>: Tiefe %1</translation>
    </message>
    <message>
        <source>, score %1</source>
        <translation>, Bewertung %1</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 did not answer as a UCI engine within %2 seconds.</source>
        <translation>%1 hat nicht binnen %2 Sekunden als UCI-Engine geantwortet.</translation>
    </message>
    <message>
        <source>%1 stopped running during the game.</source>
        <translation>%1 hat sich während der Partie beendet.</translation>
    </message>
    <message>
        <source>%1 gave no move within %2 seconds.</source>
        <translation>%1 hat binnen %2 Sekunden keinen Zug geliefert.</translation>
    </message>
    <message>
        <source>%1 answered a move that is not legal here (%2).</source>
        <translation>%1 hat einen Zug geantwortet, der hier nicht erlaubt ist (%2).</translation>
    </message>
    <message>
        <source>The game goes on against the built-in engine.</source>
        <translation>Die Partie geht gegen die eingebaute Engine weiter.</translation>
    </message>
    <message>
        <source>%1 wrote a line of more than %2 MB: that is no UCI engine&apos;s answer.</source>
        <translation>%1 hat eine Zeile von mehr als %2 MB geschrieben: So antwortet keine UCI-Engine.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot read the bitmap &quot;%1&quot;: %2</source>
        <translation>Die Bitmap „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RefusalText</name>
    <message>
        <source>Illegal: the pawn does not move like that</source>
        <translation>Unzulässiger Zug: Der Bauer zieht nicht so</translation>
    </message>
    <message>
        <source>Illegal: the knight does not move like that</source>
        <translation>Unzulässiger Zug: Der Springer zieht nicht so</translation>
    </message>
    <message>
        <source>Illegal: the bishop does not move like that</source>
        <translation>Unzulässiger Zug: Der Läufer zieht nicht so</translation>
    </message>
    <message>
        <source>Illegal: the rook does not move like that</source>
        <translation>Unzulässiger Zug: Der Turm zieht nicht so</translation>
    </message>
    <message>
        <source>Illegal: the queen does not move like that</source>
        <translation>Unzulässiger Zug: Die Dame zieht nicht so</translation>
    </message>
    <message>
        <source>Illegal: the king does not move like that</source>
        <translation>Unzulässiger Zug: Der König zieht nicht so</translation>
    </message>
    <message>
        <source>Illegal: a piece stands in the bishop&apos;s way</source>
        <translation>Unzulässiger Zug: Eine Figur steht dem Läufer im Weg</translation>
    </message>
    <message>
        <source>Illegal: a piece stands in the rook&apos;s way</source>
        <translation>Unzulässiger Zug: Eine Figur steht dem Turm im Weg</translation>
    </message>
    <message>
        <source>Illegal: a piece stands in the queen&apos;s way</source>
        <translation>Unzulässiger Zug: Eine Figur steht der Dame im Weg</translation>
    </message>
    <message>
        <source>Illegal: to castle, the squares between king and rook must be empty</source>
        <translation>Unzulässiger Zug: Zum Rochieren müssen die Felder zwischen König und Turm frei sein</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>Bauern</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>Türme</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>That Move Is Illegal</source>
        <translation>Dieser Zug ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Put back: the piece was dropped off the board</source>
        <translation>Zurückgestellt: Die Figur wurde neben dem Brett abgelegt</translation>
    </message>
    <message>
        <source>Illegal: the game is over</source>
        <translation>Unzulässiger Zug: Die Partie ist beendet</translation>
    </message>
    <message>
        <source>Illegal: there is no piece on %1</source>
        <translation>Unzulässiger Zug: Auf %1 steht keine Figur</translation>
    </message>
    <message>
        <source>Illegal: it is White&apos;s turn</source>
        <translation>Unzulässiger Zug: Weiß ist am Zug</translation>
    </message>
    <message>
        <source>Illegal: it is Black&apos;s turn</source>
        <translation>Unzulässiger Zug: Schwarz ist am Zug</translation>
    </message>
    <message>
        <source>Illegal: one of your own pieces stands on %1</source>
        <translation>Unzulässiger Zug: Auf %1 steht eine eigene Figur</translation>
    </message>
    <message>
        <source>Illegal: a pawn moves diagonally only to take</source>
        <translation>Unzulässiger Zug: Ein Bauer zieht nur schräg, wenn er schlägt</translation>
    </message>
    <message>
        <source>Illegal: a pawn cannot move onto or over a piece in front of it</source>
        <translation>Unzulässiger Zug: Ein Bauer kann nicht auf oder über eine Figur vor ihm ziehen</translation>
    </message>
    <message>
        <source>Illegal: no castling on that side any more (the king or that rook has moved)</source>
        <translation>Unzulässiger Zug: Auf dieser Seite ist keine Rochade mehr möglich (König oder Turm hat gezogen)</translation>
    </message>
    <message>
        <source>Illegal: you cannot castle out of check</source>
        <translation>Unzulässiger Zug: Im Schach darf nicht rochiert werden</translation>
    </message>
    <message>
        <source>Illegal: the king would cross or land on an attacked square</source>
        <translation>Unzulässiger Zug: Der König würde ein angegriffenes Feld überqueren oder betreten</translation>
    </message>
    <message>
        <source>Illegal: your king is in check</source>
        <translation>Unzulässiger Zug: Ihr König steht im Schach</translation>
    </message>
    <message>
        <source>Illegal: your king would be in check</source>
        <translation>Unzulässiger Zug: Ihr König stünde im Schach</translation>
    </message>
    <message>
        <source>Wait: the computer is choosing its move</source>
        <translation>Bitte warten: Der Computer wählt seinen Zug</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no move: type it as Nf3, exd5, O-O, e8=Q or g1f3</source>
        <translation>„%1“ ist kein Zug: Geben Sie ihn ein wie Nf3, exd5, O-O, e8=Q oder g1f3</translation>
    </message>
    <message>
        <source>Ambiguous: %1 on %2 can go to %3; add the file or rank of the one you mean</source>
        <translation>Mehrdeutig: %1 auf %2 können nach %3 ziehen; geben Sie Linie oder Reihe der gemeinten Figur an</translation>
    </message>
    <message>
        <source>Illegal: none of your %1 can go to %2</source>
        <translation>Unzulässiger Zug: Keiner Ihrer %1 kann nach %2 ziehen</translation>
    </message>
</context>
<context>
    <name>StrengthLevel</name>
    <message>
        <source>Newcomer (%1)</source>
        <translation>Neuling (%1)</translation>
    </message>
    <message>
        <source>Beginner (%1)</source>
        <translation>Anfänger (%1)</translation>
    </message>
    <message>
        <source>Novice (%1)</source>
        <translation>Einsteiger (%1)</translation>
    </message>
    <message>
        <source>Casual player (%1)</source>
        <translation>Gelegenheitsspieler (%1)</translation>
    </message>
    <message>
        <source>Improver (%1)</source>
        <translation>Aufsteiger (%1)</translation>
    </message>
    <message>
        <source>Club player (%1)</source>
        <translation>Vereinsspieler (%1)</translation>
    </message>
    <message>
        <source>Strong club player (%1)</source>
        <translation>Starker Vereinsspieler (%1)</translation>
    </message>
    <message>
        <source>Expert (%1)</source>
        <translation>Experte (%1)</translation>
    </message>
    <message>
        <source>Full strength (about %1)</source>
        <translation>Volle Stärke (etwa %1)</translation>
    </message>
</context>
<context>
    <name>TAnalysisPanel</name>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>The engine&apos;s evaluation from White&apos;s side</source>
        <translation>Die Bewertung der Engine aus Sicht von Weiß</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>Depth %1</source>
        <translation>Tiefe %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hide the Analysis (Ctrl+Shift+A)</source>
        <translation>Analyse verbergen (Strg+Umschalt+A)</translation>
    </message>
</context>
<context>
    <name>TChessBrd</name>
    <message>
        <source>pawn</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>weißer Bauer</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>weißer Springer</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>weißer Läufer</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>weißer Turm</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>weißer König</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>schwarzer Bauer</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>schwarzer Springer</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>schwarzer Läufer</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>schwarzer Turm</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarzer König</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>White castled king side</source>
        <translation>Weiß rochierte kurz</translation>
    </message>
    <message>
        <source>White castled queen side</source>
        <translation>Weiß rochierte lang</translation>
    </message>
    <message>
        <source>Black castled king side</source>
        <translation>Schwarz rochierte kurz</translation>
    </message>
    <message>
        <source>Black castled queen side</source>
        <translation>Schwarz rochierte lang</translation>
    </message>
    <message>
        <source>White played %1 %2</source>
        <translation>Weiß spielte %1 %2</translation>
    </message>
    <message>
        <source>Black played %1 %2</source>
        <translation>Schwarz spielte %1 %2</translation>
    </message>
    <message>
        <source>, takes %1</source>
        <translation>, schlägt %1</translation>
    </message>
    <message>
        <source>, becomes %1</source>
        <translation>, wird %1</translation>
    </message>
    <message>
        <source>, checkmate</source>
        <translation>, Schachmatt</translation>
    </message>
    <message>
        <source>, check</source>
        <translation>, Schach</translation>
    </message>
    <message>
        <source>, stalemate</source>
        <translation>, Patt</translation>
    </message>
    <message>
        <source>Chess board</source>
        <translation>Schachbrett</translation>
    </message>
</context>
<context>
    <name>TFilenameEdit</name>
    <message>
        <source>Browse (F4)</source>
        <translation>Durchsuchen (F4)</translation>
    </message>
</context>
<context>
    <name>TGameListModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Eröffnung</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
</context>
<context>
    <name>TMoveListPanel</name>
    <message>
        <source>Earlier position: the board is read-only</source>
        <translation>Frühere Stellung: Das Brett ist schreibgeschützt</translation>
    </message>
    <message>
        <source>First Position (Home)</source>
        <translation>Ausgangsstellung (Pos1)</translation>
    </message>
    <message>
        <source>Back One Move (Left)</source>
        <translation>Einen Zug zurück (Links)</translation>
    </message>
    <message>
        <source>Forward One Move (Right)</source>
        <translation>Einen Zug vor (Rechts)</translation>
    </message>
    <message>
        <source>Back To The Game (End)</source>
        <translation>Zurück zur Partie (Ende)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>View/Hide Analysis (Ctrl+Shift+A)</source>
        <translation>Analyse zeigen/verbergen (Strg+Umschalt+A)</translation>
    </message>
    <message>
        <source>Review Game (Ctrl+R)</source>
        <translation>Partie auswerten (Strg+R)</translation>
    </message>
</context>
<context>
    <name>TOpeningSearch</name>
    <message>
        <source>Name or ECO code, as najdorf or B90</source>
        <translation>Name oder ECO-Code, etwa najdorf oder B90</translation>
    </message>
    <message>
        <source>No opening has that name or code</source>
        <translation>Keine Eröffnung hat diesen Namen oder Code</translation>
    </message>
    <message numerus="yes">
        <source>%n opening(s)</source>
        <translation>
            <numerusform>%n Eröffnung</numerusform>
            <numerusform>%n Eröffnungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOptionsBoardPage</name>
    <message>
        <source>Mark the Last Move</source>
        <translation>Letzten Zug markieren</translation>
    </message>
    <message>
        <source>Mark a King in Check</source>
        <translation>König im Schach markieren</translation>
    </message>
    <message>
        <source>Show Where a Piece Can Go</source>
        <translation>Zielfelder einer Figur zeigen</translation>
    </message>
    <message>
        <source>Also Open a Box for a Refused Move</source>
        <translation>Bei abgewiesenem Zug auch ein Fenster öffnen</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>TOptionsClockPage</name>
    <message>
        <source>Time Control</source>
        <translation>Bedenkzeit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1 min + %2 s</source>
        <translation>%1 min + %2 s</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>A game under way starts both clocks afresh when the time control changes. The computer plays by its clock, no deeper than its search depth.</source>
        <translation>Eine laufende Partie startet beide Uhren neu, wenn sich die Bedenkzeit ändert. Der Computer spielt nach seiner Uhr, nicht tiefer als seine Suchtiefe.</translation>
    </message>
    <message>
        <source>Minutes Per Game (1 to 600)</source>
        <translation>Minuten pro Partie (1 bis 600)</translation>
    </message>
    <message>
        <source>Seconds Added Per Move (0 to 600)</source>
        <translation>Sekunden Zuschlag pro Zug (0 bis 600)</translation>
    </message>
</context>
<context>
    <name>TOptionsCoachPage</name>
    <message>
        <source>Hint: the strong search thinks for</source>
        <translation>Tipp: Die starke Suche rechnet</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Review Game: the effort per position</source>
        <translation>Partie auswerten: Aufwand je Stellung</translation>
    </message>
    <message>
        <source> thousand nodes</source>
        <translation> Tausend Knoten</translation>
    </message>
    <message>
        <source>500 thousand review a game of 40 moves in about 15 seconds on two cores; more find more, and take longer.</source>
        <translation>500 Tausend werten eine Partie von 40 Zügen auf zwei Kernen in etwa 15 Sekunden aus; mehr finden mehr und dauern länger.</translation>
    </message>
    <message>
        <source>Arrows for the analysis lines</source>
        <translation>Pfeile für die Analysezeilen</translation>
    </message>
</context>
<context>
    <name>TOptionsGamesPage</name>
    <message>
        <source>Ask to save a changed game</source>
        <translation>Speichern geänderter Partien anbieten</translation>
    </message>
    <message>
        <source>Vary the openings</source>
        <translation>Eröffnungen abwechseln</translation>
    </message>
    <message>
        <source>At the strong level the computer&apos;s first moves come from the named openings, so that no two games are alike</source>
        <translation>Auf der starken Stufe kommen die ersten Züge des Computers aus den benannten Eröffnungen, so dass keine zwei Partien gleich sind</translation>
    </message>
    <message>
        <source>Also at the exact levels 1 to 8</source>
        <translation>Auch auf den genauen Stufen 1 bis 8</translation>
    </message>
    <message>
        <source>Each move of the named lines is drawn by how many of them go through it; rare lines and lines a short search finds lost are left out.</source>
        <translation>Jeder Zug der benannten Varianten wird danach gewählt, wie viele von ihnen durch ihn führen; seltene Varianten und solche, die eine kurze Suche als verloren findet, bleiben aus.</translation>
    </message>
    <message>
        <source>Varnock asks before New Game, Open Game or closing throws away moves made since the game was last saved or opened.</source>
        <translation>Varnock fragt, bevor „Neue Partie“, „Partie öffnen“ oder das Beenden Züge verwirft, die seit dem letzten Speichern oder Öffnen gemacht wurden.</translation>
    </message>
</context>
<context>
    <name>TOptionsOpponentPage</name>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Andere…</translation>
    </message>
    <message>
        <source>Limit strength to Elo</source>
        <translation>Spielstärke begrenzen auf Elo</translation>
    </message>
    <message>
        <source>Skill Level</source>
        <translation>Spielstufe</translation>
    </message>
    <message>
        <source>Engine&apos;s own</source>
        <translation>Vorgabe der Engine</translation>
    </message>
    <message>
        <source>Time per move (seconds)</source>
        <translation>Zeit pro Zug (Sekunden)</translation>
    </message>
    <message>
        <source>Choose a UCI engine</source>
        <translation>UCI-Engine wählen</translation>
    </message>
    <message>
        <source>Asking %1…</source>
        <translation>Frage %1 an…</translation>
    </message>
    <message>
        <source>%1 does not answer as a UCI engine.</source>
        <translation>%1 antwortet nicht als UCI-Engine.</translation>
    </message>
    <message>
        <source>The game&apos;s own engine, at the level chosen on the first page.</source>
        <translation>Die eigene Engine des Spiels, in der Spielstärke der ersten Seite.</translation>
    </message>
</context>
<context>
    <name>TReviewPanel</name>
    <message>
        <source>The evaluation over the game: a click goes to the position</source>
        <translation>Die Bewertung über die Partie: Ein Klick geht zur Stellung</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Ungenauigkeit</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Grober Fehler</translation>
    </message>
    <message>
        <source>White: inaccuracies %1, mistakes %2, blunders %3, average loss %4</source>
        <translation>Weiß: Ungenauigkeiten %1, Fehler %2, grobe Fehler %3, durchschnittlicher Verlust %4</translation>
    </message>
    <message>
        <source>Black: inaccuracies %1, mistakes %2, blunders %3, average loss %4</source>
        <translation>Schwarz: Ungenauigkeiten %1, Fehler %2, grobe Fehler %3, durchschnittlicher Verlust %4</translation>
    </message>
    <message>
        <source>%1 %2: better was %3 (%4)</source>
        <translation>%1 %2: besser war %3 (%4)</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Check mate: Black wins</source>
        <translation>Schachmatt: Schwarz gewinnt</translation>
    </message>
    <message>
        <source>Check mate: White wins</source>
        <translation>Schachmatt: Weiß gewinnt</translation>
    </message>
    <message>
        <source>Draw: the same position three times</source>
        <translation>Remis: dreimal dieselbe Stellung</translation>
    </message>
    <message>
        <source>Computer paused — press Move</source>
        <translation>Computer pausiert – „Ziehen“ drücken</translation>
    </message>
    <message>
        <source>White to move, in check</source>
        <translation>Weiß am Zug, im Schach</translation>
    </message>
    <message>
        <source>Black to move, in check</source>
        <translation>Schwarz am Zug, im Schach</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Weiß am Zug</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Schwarz am Zug</translation>
    </message>
    <message>
        <source>Computer thinking (White)</source>
        <translation>Computer denkt nach (Weiß)</translation>
    </message>
    <message>
        <source>Computer thinking (Black)</source>
        <translation>Computer denkt nach (Schwarz)</translation>
    </message>
    <message>
        <source>Stale mate: a draw</source>
        <translation>Patt: Remis</translation>
    </message>
    <message>
        <source>Draw: no mating material</source>
        <translation>Remis: kein Material zum Mattsetzen</translation>
    </message>
    <message>
        <source>White lost on time</source>
        <translation>Weiß hat auf Zeit verloren</translation>
    </message>
    <message>
        <source>Black lost on time</source>
        <translation>Schwarz hat auf Zeit verloren</translation>
    </message>
    <message>
        <source>Draw: White out of time, Black cannot mate</source>
        <translation>Remis: Weiß ohne Zeit, Schwarz kann nicht mattsetzen</translation>
    </message>
    <message>
        <source>Draw: Black out of time, White cannot mate</source>
        <translation>Remis: Schwarz ohne Zeit, Weiß kann nicht mattsetzen</translation>
    </message>
    <message>
        <source>Black resigned: White wins</source>
        <translation>Schwarz hat aufgegeben: Weiß gewinnt</translation>
    </message>
    <message>
        <source>White resigned: Black wins</source>
        <translation>Weiß hat aufgegeben: Schwarz gewinnt</translation>
    </message>
    <message>
        <source>Draw agreed</source>
        <translation>Remis vereinbart</translation>
    </message>
    <message>
        <source>Draw claimed: fifty moves without a capture or a pawn move</source>
        <translation>Remis reklamiert: fünfzig Züge ohne Schlagen oder Bauernzug</translation>
    </message>
</context>
<context>
    <name>TTypedMoveField</name>
    <message>
        <source>Nf3, e2e4</source>
        <translation>Nf3, e2e4</translation>
    </message>
    <message>
        <source>Type a move (Nf3, exd5, O-O, e8=Q or g1f3); Enter plays it, Esc closes</source>
        <translation>Zug eingeben (Nf3, exd5, O-O, e8=Q oder g1f3); Eingabe spielt ihn, Esc schließt</translation>
    </message>
    <message>
        <source>Typed move</source>
        <translation>Eingegebener Zug</translation>
    </message>
</context>
<context>
    <name>TdfsColorButton</name>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Andere</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Varnock</source>
        <translation>Über Varnock</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A chess game for the desktop. Copyright 2026 Hollowfen. All rights reserved: a proprietary licence, which grants no right to copy, change or distribute the program.</source>
        <translation>Ein Schachspiel für den Desktop. Copyright 2026 Hollowfen. Alle Rechte vorbehalten: eine proprietäre Lizenz, die kein Recht gibt, das Programm zu kopieren, zu ändern oder weiterzugeben.</translation>
    </message>
    <message>
        <source>The names of the chess openings come from a public-domain collection (CC0 1.0): the chess-openings data set of the lichess.org project.</source>
        <translation>Die Namen der Eröffnungen stammen aus einer gemeinfreien Sammlung (CC0 1.0): dem Datensatz „chess-openings“ des Projekts lichess.org.</translation>
    </message>
    <message>
        <source>Built with Qt %1.</source>
        <translation>Erstellt mit Qt %1.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmGameList</name>
    <message>
        <source>a tag is malformed</source>
        <translation>ein Tag ist fehlerhaft</translation>
    </message>
    <message>
        <source>the tag %1 is not closed</source>
        <translation>das Tag %1 ist nicht geschlossen</translation>
    </message>
    <message>
        <source>the tag %1 has no closing &quot;]&quot;</source>
        <translation>dem Tag %1 fehlt die schließende „]“</translation>
    </message>
    <message>
        <source>a comment &quot;{&quot; is not closed</source>
        <translation>ein Kommentar „{“ ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a variation &quot;(&quot; is not closed</source>
        <translation>eine Variante „(“ ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; closes nothing</source>
        <translation>ein „%1“ schließt nichts</translation>
    </message>
    <message>
        <source>the game has more than %1 half-moves</source>
        <translation>die Partie hat mehr als %1 Halbzüge</translation>
    </message>
    <message>
        <source>the game is longer than %1 bytes</source>
        <translation>die Partie ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>Game List</source>
        <translation>Partieliste</translation>
    </message>
    <message>
        <source>Filter: player, event, opening or result</source>
        <translation>Filter: Spieler, Turnier, Eröffnung oder Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Reading games… %p%</source>
        <translation>Partien werden gelesen … %p %</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>Partie ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Game List – %1</source>
        <translation>Partieliste – %1</translation>
    </message>
    <message>
        <source>Cancelled: %1 games read</source>
        <translation>Abgebrochen: %1 Partien gelesen</translation>
    </message>
    <message>
        <source>Reading games…</source>
        <translation>Partien werden gelesen …</translation>
    </message>
    <message>
        <source>Games: %1</source>
        <translation>Partien: %1</translation>
    </message>
    <message>
        <source>%1 of %2 games shown</source>
        <translation>%1 von %2 Partien gezeigt</translation>
    </message>
    <message>
        <source>Game %1 skipped: %2</source>
        <translation>Partie %1 übersprungen: %2</translation>
    </message>
    <message>
        <source>%1 damaged games skipped (%2, …)</source>
        <translation>%1 beschädigte Partien übersprungen (%2, …)</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Varnock Help</source>
        <translation>Varnock-Hilfe</translation>
    </message>
</context>
<context>
    <name>TfrmLog</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>TfrmMSG</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>The position is not set up: %1.</source>
        <translation>Die Stellung wurde nicht aufgebaut: %1.</translation>
    </message>
    <message>
        <source>Take Back Move</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Replay Move</source>
        <translation>Zug wiederherstellen</translation>
    </message>
    <message>
        <source>Copy Position (FEN)</source>
        <translation>Stellung kopieren (FEN)</translation>
    </message>
    <message>
        <source>Paste Position (FEN)</source>
        <translation>Stellung einfügen (FEN)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Partie öffnen</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Partie speichern</translation>
    </message>
    <message>
        <source>View/Hide Log Window</source>
        <translation>Protokollfenster ein-/ausblenden</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Skin-Editor</translation>
    </message>
    <message>
        <source>View Set Options</source>
        <translation>Optionen anzeigen und einstellen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Stop Move</source>
        <translation>Zug abbrechen</translation>
    </message>
    <message>
        <source>Help / About</source>
        <translation>Hilfe / Info</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Varnock Game (*.vkgame)</source>
        <translation>Varnock-Partie (*.vkgame)</translation>
    </message>
    <message>
        <source>PGN Game (*.pgn)</source>
        <translation>PGN-Partie (*.pgn)</translation>
    </message>
    <message>
        <source>The game has changed since it was last saved.</source>
        <translation>Die Partie wurde seit dem letzten Speichern geändert.</translation>
    </message>
    <message>
        <source>Save it before it is closed?</source>
        <translation>Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t ask again</source>
        <translation>&amp;Nicht mehr fragen</translation>
    </message>
    <message>
        <source>First Position</source>
        <translation>Ausgangsstellung</translation>
    </message>
    <message>
        <source>Back One Move</source>
        <translation>Einen Zug zurück</translation>
    </message>
    <message>
        <source>Forward One Move</source>
        <translation>Einen Zug vor</translation>
    </message>
    <message>
        <source>Back To The Game</source>
        <translation>Zurück zur Partie</translation>
    </message>
    <message>
        <source>View/Hide Move List</source>
        <translation>Zugliste ein-/ausblenden</translation>
    </message>
    <message>
        <source>New Game From Opening...</source>
        <translation>Neue Partie aus Eröffnung...</translation>
    </message>
    <message>
        <source>Play from this position? The half-move after it will be taken back (Replay Move brings it back).</source>
        <translation>Von dieser Stellung aus weiterspielen? Der folgende Halbzug wird zurückgenommen („Zug wiederherstellen“ bringt ihn zurück).</translation>
    </message>
    <message>
        <source>Play from this position? The %1 half-moves after it will be taken back (Replay Move brings them back).</source>
        <translation>Von dieser Stellung aus weiterspielen? Die %1 folgenden Halbzüge werden zurückgenommen („Zug wiederherstellen“ bringt sie zurück).</translation>
    </message>
    <message>
        <source>When Varnock was last ended by the system, the game on the board was kept.</source>
        <translation>Als Varnock zuletzt vom System beendet wurde, wurde die Partie auf dem Brett aufbewahrt.</translation>
    </message>
    <message>
        <source>Bring it back?</source>
        <translation>Soll sie zurückgeholt werden?</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Zurückholen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Flip the Board</source>
        <translation>Brett drehen</translation>
    </message>
    <message>
        <source>Illegal: an earlier position is shown; press End to return to the game</source>
        <translation>Unzulässiger Zug: Eine frühere Stellung wird gezeigt; mit Ende zurück zur Partie</translation>
    </message>
    <message>
        <source>New Game...</source>
        <translation>Neue Partie…</translation>
    </message>
    <message>
        <source>Previous Game</source>
        <translation>Vorige Partie</translation>
    </message>
    <message>
        <source>Next Game</source>
        <translation>Nächste Partie</translation>
    </message>
    <message>
        <source>Game List</source>
        <translation>Partieliste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partie %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds games already. Add this game at its end, or replace the file with this game alone?</source>
        <translation>„%1“ enthält schon Partien. Diese Partie am Ende anfügen oder die Datei durch diese Partie allein ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Add to the File</source>
        <translation>An die Datei &amp;anfügen</translation>
    </message>
    <message>
        <source>&amp;Replace the File</source>
        <translation>Datei &amp;ersetzen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Resign...</source>
        <translation>Aufgeben…</translation>
    </message>
    <message>
        <source>Offer Draw</source>
        <translation>Remis anbieten</translation>
    </message>
    <message>
        <source>Claim Draw</source>
        <translation>Remis reklamieren</translation>
    </message>
    <message>
        <source>Resign the game? Black wins it.</source>
        <translation>Die Partie aufgeben? Schwarz gewinnt sie.</translation>
    </message>
    <message>
        <source>Resign the game? White wins it.</source>
        <translation>Die Partie aufgeben? Weiß gewinnt sie.</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>&amp;Play On</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>White offers a draw. Does Black accept it?</source>
        <translation>Weiß bietet Remis an. Nimmt Schwarz an?</translation>
    </message>
    <message>
        <source>Black offers a draw. Does White accept it?</source>
        <translation>Schwarz bietet Remis an. Nimmt Weiß an?</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Annehmen</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>A&amp;blehnen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>%1 declines the draw: the outside engine plays on while the game can be won.</source>
        <translation>%1 lehnt das Remis ab: Die externe Engine spielt weiter, solange die Partie zu gewinnen ist.</translation>
    </message>
    <message>
        <source>%1 declines the draw and plays on.</source>
        <translation>%1 lehnt das Remis ab und spielt weiter.</translation>
    </message>
    <message>
        <source>No draw can be claimed now: the fifty-move rule needs fifty moves of each side without a capture or a pawn move.</source>
        <translation>Jetzt kann kein Remis reklamiert werden: Die Fünfzig-Züge-Regel verlangt fünfzig Züge jeder Seite ohne Schlagen oder Bauernzug.</translation>
    </message>
    <message>
        <source>About Varnock...</source>
        <translation>Über Varnock...</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>View/Hide Analysis</source>
        <translation>Analyse zeigen/verbergen</translation>
    </message>
    <message>
        <source>Stopped: press Start to analyse</source>
        <translation>Angehalten: Start analysiert</translation>
    </message>
    <message>
        <source>Paused while the computer thinks</source>
        <translation>Pausiert, solange der Computer rechnet</translation>
    </message>
    <message>
        <source>Paused while the program is in the background</source>
        <translation>Pausiert, solange das Programm im Hintergrund ist</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Analysiere…</translation>
    </message>
    <message>
        <source>No legal move: the game is over</source>
        <translation>Kein legaler Zug: Die Partie ist vorbei</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Kein Tipp: Die Partie ist vorbei</translation>
    </message>
    <message>
        <source>No hint: it is the computer&apos;s turn</source>
        <translation>Kein Tipp: Der Computer ist am Zug</translation>
    </message>
    <message>
        <source>Hint: thinking…</source>
        <translation>Tipp: Rechne…</translation>
    </message>
    <message>
        <source>No hint: there is no legal move</source>
        <translation>Kein Tipp: Es gibt keinen legalen Zug</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Promotion on %1: choose the piece</source>
        <translation>Umwandlung auf %1: Figur wählen</translation>
    </message>
    <message>
        <source>Reviewing the game…</source>
        <translation>Werte die Partie aus…</translation>
    </message>
    <message>
        <source>Position %1 of %2</source>
        <translation>Stellung %1 von %2</translation>
    </message>
    <message>
        <source>Review Game</source>
        <translation>Partie auswerten</translation>
    </message>
    <message>
        <source>No game to review: no move has been played</source>
        <translation>Keine Partie zum Auswerten: Es wurde noch kein Zug gespielt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The review was cancelled</source>
        <translation>Die Auswertung wurde abgebrochen</translation>
    </message>
    <message>
        <source>No hint: return to the game first (End)</source>
        <translation>Kein Tipp: erst zur Partie zurück (Ende)</translation>
    </message>
</context>
<context>
    <name>TfrmNewGame</name>
    <message>
        <source>New Game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Weiß</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Schwarz</translation>
    </message>
    <message>
        <source>&amp;Either, by lot</source>
        <translation>&amp;Egal, ausgelost</translation>
    </message>
    <message>
        <source>Play as:</source>
        <translation>Spielen mit:</translation>
    </message>
    <message>
        <source>Classic level %1 (search depth %1)</source>
        <translation>Klassische Stufe %1 (Suchtiefe %1)</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>&amp;Gegner:</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Uhr:</translation>
    </message>
    <message>
        <source>The &amp;standard position</source>
        <translation>Die &amp;Grundstellung</translation>
    </message>
    <message>
        <source>A position given as &amp;FEN:</source>
        <translation>Eine Stellung als &amp;FEN:</translation>
    </message>
    <message>
        <source>A named &amp;opening:</source>
        <translation>Eine benannte &amp;Eröffnung:</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>Beginnen mit:</translation>
    </message>
    <message>
        <source>Start &amp;Game</source>
        <translation>Partie &amp;beginnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (the outside engine)</source>
        <translation>%1 (die externe Engine)</translation>
    </message>
    <message>
        <source>Type or paste the position&apos;s FEN.</source>
        <translation>Geben Sie die FEN der Stellung ein oder fügen Sie sie ein.</translation>
    </message>
    <message>
        <source>No game can start from this FEN: it is malformed or no position a game reaches.</source>
        <translation>Mit dieser FEN kann keine Partie beginnen: Sie ist fehlerhaft oder keine Stellung, die eine Partie erreicht.</translation>
    </message>
    <message>
        <source>Choose the opening the game starts with.</source>
        <translation>Wählen Sie die Eröffnung, mit der die Partie beginnt.</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(keine gewählt)</translation>
    </message>
    <message>
        <source>The levels by strength play as a player of that rating would, taking a player&apos;s time; the classic levels look a fixed number of moves ahead and answer at once</source>
        <translation>Die Stufen nach Spielstärke spielen wie ein Spieler dieser Wertung und lassen sich Zeit wie er; die klassischen Stufen schauen eine feste Zahl von Zügen voraus und antworten sofort</translation>
    </message>
</context>
<context>
    <name>TfrmOpening</name>
    <message>
        <source>New Game From Opening</source>
        <translation>Neue Partie aus Eröffnung</translation>
    </message>
    <message>
        <source>The game starts from the start position with the opening&apos;s moves played, as if by the players.</source>
        <translation>Die Partie beginnt in der Grundstellung, die Züge der Eröffnung gespielt, als hätten die Spieler sie gezogen.</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Partie beginnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>PC Plays Black</source>
        <translation>PC spielt Schwarz</translation>
    </message>
    <message>
        <source>PC Plays White</source>
        <translation>PC spielt Weiß</translation>
    </message>
    <message>
        <source>White On Top</source>
        <translation>Weiß oben</translation>
    </message>
    <message>
        <source>Search Depth</source>
        <translation>Suchtiefe</translation>
    </message>
    <message>
        <source>Show Co-Ordinates</source>
        <translation>Koordinaten zeigen</translation>
    </message>
    <message>
        <source>Show Board Lines</source>
        <translation>Brettlinien zeigen</translation>
    </message>
    <message>
        <source>Skin Filename</source>
        <translation>Skin-Datei</translation>
    </message>
    <message>
        <source>Varnock Skin File</source>
        <translation>Varnock-Skin-Datei</translation>
    </message>
    <message>
        <source>Use Easy Engine (Random)</source>
        <translation>Leichte Engine (Zufallszüge)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>An&amp;wenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Brett</translation>
    </message>
    <message>
        <source>O&amp;pponent</source>
        <translation>&amp;Gegner</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Exact levels 1 to 8: how many moves ahead the computer looks</source>
        <translation>Feste Stufen 1 bis 8: wie viele Züge der Computer vorausschaut</translation>
    </message>
    <message>
        <source>Strong Level</source>
        <translation>Starke Stufe</translation>
    </message>
    <message>
        <source> s a move</source>
        <translation> s je Zug</translation>
    </message>
    <message>
        <source>&amp;Games</source>
        <translation>&amp;Partien</translation>
    </message>
    <message>
        <source>Coac&amp;h</source>
        <translation>Trai&amp;ner</translation>
    </message>
    <message>
        <source>The engine by the strength chosen below, in place of the search depth, thinking at most the time set beside a move</source>
        <translation>Die Engine in der unten gewählten Spielstärke statt der Suchtiefe; sie denkt je Zug höchstens die daneben eingestellte Zeit</translation>
    </message>
    <message>
        <source>How strong the engine plays: a player of that rating, taking a player&apos;s time within the clock or the time set above</source>
        <translation>Wie stark die Engine spielt: wie ein Spieler dieser Wertung, der sich Zeit nimmt wie er, innerhalb der Uhr oder der oben eingestellten Zeit</translation>
    </message>
</context>
<context>
    <name>TfrmSkin</name>
    <message>
        <source>Skin Creator</source>
        <translation>Skin-Editor</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neuer Skin</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Skin öffnen</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Skin speichern</translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.bmp)</source>
        <translation>Windows-Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Chess Board Graphics</source>
        <translation>Grafiken des Schachbretts</translation>
    </message>
    <message>
        <source>Light BMP</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark BMP</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Piece Set</source>
        <translation>Figurensatz</translation>
    </message>
    <message>
        <source>CoOrd BMP</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Form Edges</source>
        <translation>Fensterränder</translation>
    </message>
    <message>
        <source>Left BMP</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right BMP</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top BMP</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom BMP</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Output Files To</source>
        <translation>Ausgabe nach</translation>
    </message>
    <message>
        <source>Copy Files To Output Dir</source>
        <translation>In den Ausgabeordner kopieren</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Co-Ordinate Font Color</source>
        <translation>Schriftfarbe der Koordinaten</translation>
    </message>
    <message>
        <source>Main Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Main Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>This is some test text</source>
        <translation>Dies ist ein Probetext</translation>
    </message>
    <message>
        <source>Varnock Skin Files (*.vksf)</source>
        <translation>Varnock-Skin-Dateien (*.vksf)</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Skin öffnen</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Skin speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists and is a different file.</source>
        <translation>„%1“ gibt es schon, und es ist eine andere Datei.</translation>
    </message>
    <message>
        <source>Replace it with the copy of the skin&apos;s bitmap?</source>
        <translation>Durch die Kopie der Bitmap des Skins ersetzen?</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message numerus="yes">
        <source>The skin is saved, but %n of its pictures could not be copied:</source>
        <translation>
            <numerusform>Der Skin ist gespeichert, aber eines seiner Bilder konnte nicht kopiert werden:</numerusform>
            <numerusform>Der Skin ist gespeichert, aber %n seiner Bilder konnten nicht kopiert werden:</numerusform>
        </translation>
    </message>
</context>
</TS>
