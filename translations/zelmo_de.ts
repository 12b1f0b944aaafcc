<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>no display found: run Zelmo in a graphical session, or set DISPLAY for X11, or WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland for Wayland</source>
        <extracomment>On the terminal; DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland stay as they are.</extracomment>
        <translation>kein Display gefunden: Starten Sie Zelmo in einer grafischen Sitzung oder setzen Sie DISPLAY für X11 bzw. WAYLAND_DISPLAY und QT_QPA_PLATFORM=wayland für Wayland</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>On the terminal when the help cannot be written; %1 says why (the system&apos;s words).</extracomment>
        <translation>die Hilfe kann nicht ausgegeben werden: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>On the terminal when the version cannot be written; %1 says why (the system&apos;s words).</extracomment>
        <translation>die Version kann nicht ausgegeben werden: %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>On the terminal; %1 is the X11 display, as &quot;:0&quot;.</extracomment>
        <translation>Display %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <extracomment>On the terminal; %1 is the Wayland display, as &quot;wayland-0&quot;.</extracomment>
        <translation>keine Verbindung zum Wayland-Display %1 möglich</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin named &quot;%1&quot;; the ones installed are: %2</source>
        <extracomment>On the terminal; %1 is the plugin asked for, %2 the list of those installed.</extracomment>
        <translation>es gibt kein Qt-Plattform-Plugin namens „%1“; installiert sind: %2</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <extracomment>Description of --help.</extracomment>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version of Zelmo and exits.</source>
        <extracomment>Description of --version.</extracomment>
        <translation>Zeigt die Version von Zelmo an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Speaks this language instead of the system&apos;s: %1.</source>
        <extracomment>Description of --language; %1 lists the codes of the languages Zelmo has.</extracomment>
        <translation>Nutzt diese Sprache statt der Systemsprache: %1.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>The value of --language in the help, as in &quot;--language &lt;code&gt;&quot;.</extracomment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Zelmo: drills on the Hungarian verb and the direct object, for learners of Hungarian.</source>
        <extracomment>The first line of --help.</extracomment>
        <translation>Zelmo: Übungen zum ungarischen Verb und zum direkten Objekt für Ungarischlernende.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>On the terminal; %1 is the argument, which is no option.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the languages are: %2</source>
        <extracomment>On the terminal; %1 is the code asked for, %2 the list of the codes Zelmo has.</extracomment>
        <translation>es gibt keine Sprache „%1“; verfügbar sind: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as well, for instance -platform NAME (xcb, wayland, offscreen),
-style NAME, -stylesheet FILE, -reverse and, under X11, -display DISPLAY.

Short options may be bundled: -hv is -h -v.

Without --language, the system&apos;s languages choose the language (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG); English where Zelmo has none of them.

Exit status: 0 when the program was ended from its menu or printed the help or the version,
1 when no display could be opened, the platform plugin could not start or no font was found
(or the help or the version could not be written), 2 for a wrong option or argument.
</source>
        <extracomment>The end of --help, after Qt&apos;s list of the options. The options and their values stay as they are; keep the lines under 80 characters.</extracomment>
        <translation>Die Standardoptionen von Qt stehen ebenfalls zur Verfügung, zum Beispiel
-platform NAME (xcb, wayland, offscreen), -style NAME, -stylesheet FILE,
-reverse und unter X11 -display DISPLAY.

Kurzoptionen lassen sich zusammenfassen: -hv steht für -h -v.

Ohne --language bestimmen die Sprachen des Systems die Sprache (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG); Englisch, wenn Zelmo keine davon anbietet.

Exit-Status: 0, wenn das Programm über sein Menü beendet wurde oder die Hilfe
oder die Version ausgegeben hat; 1, wenn kein Display geöffnet werden konnte,
das Plattform-Plugin nicht starten konnte oder keine Schrift gefunden wurde
(oder die Hilfe oder die Version nicht ausgegeben werden konnte); 2 bei einer
falschen Option oder einem falschen Argument.
</translation>
    </message>
    <message>
        <source>no font found: fontconfig lists none (check FONTCONFIG_FILE, or install fonts-liberation2)</source>
        <extracomment>On the terminal; FONTCONFIG_FILE and fonts-liberation2 (a Debian package) stay as they are.</extracomment>
        <translation>keine Schrift gefunden: fontconfig führt keine auf (prüfen Sie FONTCONFIG_FILE oder installieren Sie fonts-liberation2)</translation>
    </message>
</context>
<context>
    <name>Conjugation</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <extracomment>Beside the Plus button, 185 px wide, up to four lines. The English keeps the space before it and the two spaces in &quot;variant of&quot; as they were first written; a translation needs neither.</extracomment>
        <translation>Für eine erweiterte Variante dieser Übung klicken Sie auf „Plus“:</translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <extracomment>The box that ends a run. &quot;Restart&quot; names the button.</extracomment>
        <translation>Sie haben die Übung abgeschlossen. Wenn Sie sie wiederholen möchten, klicken Sie auf „Neustart“.</translation>
    </message>
    <message>
        <source>%1Put in the correct suffixes (definite conjugation).</source>
        <extracomment>Heading, 473 px wide, wrapped; %1 is the exercise&apos;s number, &quot;1. &quot;.</extracomment>
        <translation>%1Ergänzen Sie die Endungen (bestimmte Konjugation).</translation>
    </message>
    <message>
        <source>%1Put in the correct suffixes (definite conjugation):</source>
        <extracomment>Heading as the window opens, 473 px wide, wrapped; %1 is the exercise&apos;s number, &quot;1. &quot;.</extracomment>
        <translation>%1Ergänzen Sie die Endungen (bestimmte Konjugation):</translation>
    </message>
    <message>
        <source>%1Put in the correct suffixes (definite conjugation: %2)</source>
        <extracomment>Heading after a choice of person, 473 px wide, wrapped; %1 is the sub-exercise, as &quot;1a. &quot;, %2 the Hungarian pronoun of the person (empty for all persons).</extracomment>
        <translation>%1Ergänzen Sie die Endungen (bestimmte Konjugation: %2)</translation>
    </message>
    <message>
        <source>Right answers</source>
        <extracomment>Spoken name of the list of right answers.</extracomment>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>%1, first person singular</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, erste Person Singular</translation>
    </message>
    <message>
        <source>%1, second person singular</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, zweite Person Singular</translation>
    </message>
    <message>
        <source>%1, third person singular</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, dritte Person Singular</translation>
    </message>
    <message>
        <source>%1, first person plural</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, erste Person Plural</translation>
    </message>
    <message>
        <source>%1, second person plural</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, zweite Person Plural</translation>
    </message>
    <message>
        <source>%1, third person plural</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, dritte Person Plural</translation>
    </message>
    <message>
        <source>all persons mixed</source>
        <extracomment>Spoken description of the button 1a-f.</extracomment>
        <translation>alle Personen gemischt</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <extracomment>Spoken description of the person button chosen (greyed out); %1 is its person.</extracomment>
        <translation>%1, gewählt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken description of the answer box where both counters show a number; %1 and %2 are the counters as heard, &quot;Helyes: 3&quot; and &quot;Hiba: 1&quot;, which stay as they are.
----------
Spoken for a new item; %1 is the person, as &quot;ő, third person singular&quot;, %2 the Hungarian verb to put the ending on.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Person, %1.</source>
        <extracomment>Spoken when a person is chosen; %1 is the Hungarian pronoun, or &quot;all persons mixed&quot;.</extracomment>
        <translation>Person, %1.</translation>
    </message>
    <message>
        <source>The run starts again with the extended verb list, and the log is cleared. The counters %1 and %2 are shown.</source>
        <extracomment>Spoken after Plus; %1 and %2 are the Hungarian captions of the counters, Helyes and Hiba.</extracomment>
        <translation>Der Durchgang beginnt neu mit der erweiterten Verbliste, und die Liste der richtigen Antworten ist geleert. Es erscheinen die Zähler %1 und %2.</translation>
    </message>
    <message>
        <source>Person, %1. Standard verb list again.</source>
        <extracomment>Spoken when a person is chosen while the extended verb list was in force; %1 is the Hungarian pronoun, or &quot;all persons mixed&quot;.</extracomment>
        <translation>Person, %1. Es gilt wieder die Standardverbliste.</translation>
    </message>
    <message>
        <source>Chosen, %1, with the extended verb list.</source>
        <extracomment>Spoken as exercise 1 opens, with the extended verb list in force; %1 is the person chosen, as &quot;te, second person singular&quot;, or &quot;all persons mixed&quot;.</extracomment>
        <translation>Gewählt, %1, mit der erweiterten Verbliste.</translation>
    </message>
    <message>
        <source>Chosen, %1, with the standard verb list.</source>
        <extracomment>Spoken as exercise 1 opens, with the standard verb list in force; %1 is the person chosen, as &quot;te, second person singular&quot;, or &quot;all persons mixed&quot;.</extracomment>
        <translation>Gewählt, %1, mit der Standardverbliste.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>Spoken after a right answer where the counters show; %1 is the counter&apos;s Hungarian caption, Helyes or Hiba, which stays as it is, %2 its new count: &quot;Helyes 3.&quot;.</extracomment>
        <translation>%1 %2.</translation>
    </message>
</context>
<context>
    <name>DirectObject</name>
    <message>
        <source>%1. Put in the right form of the direct object.</source>
        <extracomment>Task of exercise 4, 369 px wide, one line; %1 is the exercise&apos;s number.</extracomment>
        <translation>%1. Setzen Sie das direkte Objekt richtig ein.</translation>
    </message>
    <message>
        <source>If you want to practise with an extended variant of the selected exercise, click the &quot;Plus&quot; button.</source>
        <extracomment>Beside the Plus button, 337 px wide, up to two lines. &quot;Plus&quot; names the button.</extracomment>
        <translation>Für eine erweiterte Variante der gewählten Übung klicken Sie auf „Plus“.</translation>
    </message>
    <message>
        <source>So&amp;lution</source>
        <extracomment>Solution button of exercise 4, 81 px wide. Keep an access key (&amp;), not on g, j, p, q or y, that no other button of the window has.</extracomment>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source>Base</source>
        <extracomment>The Plus button once the extended set is chosen: back to the base set, 65 px wide, without an access key.</extracomment>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>The same button once the base set is chosen again, 65 px wide, without an access key.</extracomment>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <extracomment>The box after a right answer whose capital letter the program put right.</extracomment>
        <translation>Achten Sie auf die Großschreibung!</translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the&quot;Restart&quot; button.</source>
        <extracomment>The box that ends a run. &quot;Restart&quot; names the button. The English keeps &quot;the&quot; and &quot;Restart&quot; without a space between them, as they were first written; a translation spaces its words as its language does.</extracomment>
        <translation>Sie haben die Übung abgeschlossen. Wenn Sie sie wiederholen möchten, klicken Sie auf „Neustart“.</translation>
    </message>
    <message>
        <source>Finished sentences</source>
        <extracomment>Spoken name of the box of the sentences answered.</extracomment>
        <translation>Gelöste Sätze</translation>
    </message>
    <message>
        <source>Beginning of the sentence</source>
        <extracomment>Spoken name of the box before the gap.</extracomment>
        <translation>Satzanfang</translation>
    </message>
    <message>
        <source>End of the sentence</source>
        <extracomment>Spoken name of the box after the gap.</extracomment>
        <translation>Satzende</translation>
    </message>
    <message>
        <source>%1, %2gap%3</source>
        <extracomment>Spoken name of a sentence of exercise 4: %1 is the Hungarian cue, %2 the sentence&apos;s beginning with the space after it (or nothing where the answer opens the sentence), %3 its end with its own spaces and punctuation; &quot;gap&quot; stands where the answer goes, as in &quot;az a lány, Ismered gap?&quot; and &quot;Az a busz, gap várom.&quot;.</extracomment>
        <translation>%1, %2Lücke%3</translation>
    </message>
    <message numerus="yes">
        <source>Extended set, %n sentences at random.</source>
        <extracomment>Spoken after Plus and as the window opens with the extended set; %n is the number of sentences.</extracomment>
        <translation>
            <numerusform>Erweiterte Variante, %n Satz in zufälliger Reihenfolge.</numerusform>
            <numerusform>Erweiterte Variante, %n Sätze in zufälliger Reihenfolge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Base set, %n sentences in order.</source>
        <extracomment>Spoken after Base and as the window opens with the base set; %n is the number of sentences.</extracomment>
        <translation>
            <numerusform>Basisvariante, %n Satz der Reihe nach.</numerusform>
            <numerusform>Basisvariante, %n Sätze der Reihe nach.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExerciseFrame</name>
    <message>
        <source>&amp;Start</source>
        <extracomment>Button that starts the exercise, 65 px wide. Keep an access key (&amp;), not on g, j, p, q or y, that no other button of the window has.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>Start once the exercise is done, 65 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <extracomment>Button of exercises 1 to 3, 73 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Button that shows the help of the exercise, 57 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button that goes back to the menu, 57 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Button that checks the answer, 73 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <extracomment>Button that switches to the extended list, 49 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>&amp;Char</source>
        <extracomment>Button that shows the legend of the accented letters, 49 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <extracomment>Label before the numbered buttons, 129 px wide, one line.</extracomment>
        <translation>Zur Übung:</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu of every exercise window. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <extracomment>Item of the Options menu: the window stays above the others. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>The correct solution is: %1</source>
        <extracomment>The Solution box; %1 is the expected Hungarian form.</extracomment>
        <translation>Die richtige Lösung lautet: %1</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then press the &quot;Enter&quot; key. Go on.<byte value="xd"/>
<byte value="xd"/>
If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <extracomment>Help of exercises 2 and 3. &quot;Start&quot;, &quot;Enter&quot; and &quot;Char&quot; name the buttons and the key. The English keeps &quot;desappear&quot; as first written; a translation spells its words right, and may name the learner&apos;s own keyboard instead of an English one.</extracomment>
        <translation>Klicken Sie auf „Start“ und tragen Sie Ihre Lösung in eine beliebige Lücke ein. Drücken Sie dann die Eingabetaste. Fahren Sie so fort.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie sehen möchten, wie Sie die ungarischen Sonderzeichen (á, é usw.) ohne ungarische Tastatur eingeben, klicken Sie auf „Tasten“. Auf einer deutschen Tastatur haben ö und ü eigene Tasten, und á, é, í, ó und ú schreiben Sie mit der Akzenttaste ´ und dem Vokal; nur für ő und ű brauchen Sie die Ersatztasten der Tastenlegende. Um die Tastenlegende wieder auszublenden, klicken Sie noch einmal auf „Tasten“.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in the gap. Then press the &quot;Enter&quot; key. Go on.<byte value="xd"/>
<byte value="xd"/>
If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <extracomment>Help of exercises 1 and 4. &quot;Start&quot;, &quot;Enter&quot; and &quot;Char&quot; name the buttons and the key. The English keeps &quot;desappear&quot; as first written; a translation spells its words right, and may name the learner&apos;s own keyboard instead of an English one.</extracomment>
        <translation>Klicken Sie auf „Start“ und tragen Sie Ihre Lösung in die Lücke ein. Drücken Sie dann die Eingabetaste. Fahren Sie so fort.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie sehen möchten, wie Sie die ungarischen Sonderzeichen (á, é usw.) ohne ungarische Tastatur eingeben, klicken Sie auf „Tasten“. Auf einer deutschen Tastatur haben ö und ü eigene Tasten, und á, é, í, ó und ú schreiben Sie mit der Akzenttaste ´ und dem Vokal; nur für ő und ű brauchen Sie die Ersatztasten der Tastenlegende. Um die Tastenlegende wieder auszublenden, klicken Sie noch einmal auf „Tasten“.</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>Spoken name of an empty answer box.</extracomment>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Answer for %1</source>
        <extracomment>Spoken name of the answer box; %1 is what it asks for (a person, or a sentence with a gap).</extracomment>
        <translation>Antwort für %1</translation>
    </message>
    <message>
        <source>The answer box</source>
        <extracomment>Spoken: where the answer of exercises 1 and 4 goes; it stands for %1 in &quot;%1 waits for the answer. Escape returns there.&quot;, as the place of a gap does (&quot;Gap 3&quot;).</extracomment>
        <translation>Das Antwortfeld</translation>
    </message>
    <message>
        <source>Legend of the keys hidden.</source>
        <extracomment>Spoken when Char hides the legend of the accented-letter keys.</extracomment>
        <translation>Tastenlegende ausgeblendet.</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>Spoken name of On Top when it is not checked; %1 is its caption without &quot;&amp;&quot; (&quot;OnTop, not checked&quot;).</extracomment>
        <translation>%1, nicht aktiviert</translation>
    </message>
    <message>
        <source>%1 waits for the answer. Escape returns there.</source>
        <extracomment>Spoken after a message box that leaves the focus on a button; %1 is &quot;The answer box&quot; or &quot;Gap 3&quot;. Escape is the key that returns there.</extracomment>
        <translation>%1 wartet auf die Antwort. Escape führt dorthin zurück.</translation>
    </message>
    <message>
        <source>Right, %1.</source>
        <extracomment>Spoken after a right answer; %1 is the answer.</extracomment>
        <translation>Richtig, %1.</translation>
    </message>
    <message>
        <source>Next, %1</source>
        <extracomment>Spoken before the next item; %1 is the item.</extracomment>
        <translation>Als Nächstes, %1</translation>
    </message>
</context>
<context>
    <name>ExerciseTable</name>
    <message>
        <source>Put in the correct suffixes.                         (Definite conjugation)</source>
        <extracomment>Beside button 1 of the menu, 257 px wide, two lines. The spaces push the part in brackets onto the second line; a translation may break it its own way.</extracomment>
        <translation>Ergänzen Sie die Endungen.
(Bestimmte Konjugation)</translation>
    </message>
    <message>
        <source>Fill in the gaps with the proper verbs.</source>
        <extracomment>Beside button 2 of the menu, 257 px wide, one line.</extracomment>
        <translation>Setzen Sie die Verben richtig ein.</translation>
    </message>
    <message>
        <source>Fill in the gaps with the proper form of the personal pronouns.</source>
        <extracomment>Beside button 3 of the menu, 265 px wide, two lines. The English keeps &quot;personal pronouns&quot; as first written, but exercise 3 asks for the verb forms for a compound subject (&quot;Laci és én&quot;): the translation says that.</extracomment>
        <translation>Ergänzen Sie die Verbformen für ein zusammengesetztes Subjekt.</translation>
    </message>
    <message>
        <source>Fill in the gaps. (Direct object)</source>
        <extracomment>Beside button 4 of the menu, 209 px wide, one line.</extracomment>
        <translation>Lückentext (direktes Objekt)</translation>
    </message>
</context>
<context>
    <name>GapText</name>
    <message>
        <source>Subject</source>
        <extracomment>Spoken name of the list that chooses the subject.</extracomment>
        <translation>Subjekt</translation>
    </message>
    <message>
        <source>You have completed the exercise. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <extracomment>The box that ends a run of exercise 2 or 3. &quot;Restart&quot; names the button.</extracomment>
        <translation>Sie haben die Übung abgeschlossen. Wenn Sie sie wiederholen möchten, klicken Sie auf „Neustart“.</translation>
    </message>
    <message>
        <source>%1. Put in the missing suffixes.</source>
        <extracomment>Task of exercises 2 and 3, one line: in exercise 3 the subject list covers it after 280 px; %1 is the exercise&apos;s number.</extracomment>
        <translation>%1. Ergänzen Sie die Endungen.</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>Spoken description of a gap that is locked until Start, after its name and text.</extracomment>
        <translation>gesperrt bis zum Start</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>Spoken description of a gap answered right.</extracomment>
        <translation>richtig</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The word that stands for a gap in the text a gap&apos;s spoken name reads.</extracomment>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Gap %1</source>
        <extracomment>Spoken: the open gap an answer goes to; %1 is its number. It stands for %1 in &quot;%1 waits for the answer. Escape returns there.&quot;, as &quot;The answer box&quot; does.</extracomment>
        <translation>Lücke %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when Start opens the gap the focus is in; %1 is the gap&apos;s spoken name (&quot;Gap 1: ...&quot;), %2 the Hungarian verb it holds.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Gap %1 right, %2.</source>
        <extracomment>Spoken when a gap is answered right; %1 is its number, %2 the form.</extracomment>
        <translation>Lücke %1 richtig, %2.</translation>
    </message>
    <message>
        <source>Gap %1 already right, %2.</source>
        <extracomment>Spoken when the focus comes back to a gap answered right; %1 is its number, %2 the form.</extracomment>
        <translation>Lücke %1 ist schon richtig, %2.</translation>
    </message>
    <message>
        <source>Shift+Tab from gap 1 goes to the subject list, and Alt+Down opens it.</source>
        <extracomment>Spoken as a gap text opens, after its subject and how to begin.</extracomment>
        <translation>Umschalt+Tab in Lücke 1 führt zur Subjektliste, und Alt+Pfeil nach unten klappt sie auf.</translation>
    </message>
    <message>
        <source>Shift+Tab pressed %1 times from gap 1 goes to the subject list, and Alt+Down opens it.</source>
        <extracomment>Spoken as a gap text opens, after its subject and how to begin; %1 is how many times Shift+Tab is pressed (3).</extracomment>
        <translation>Umschalt+Tab, in Lücke 1 %1 Mal gedrückt, führt zur Subjektliste, und Alt+Pfeil nach unten klappt sie auf.</translation>
    </message>
    <message>
        <source>Subject, %1. Start, %2, begins. %3</source>
        <extracomment>Spoken as a gap text opens and after a subject is chosen; %1 is the Hungarian subject, %2 the access key of Start (Alt+S), %3 the way to the subject list.</extracomment>
        <translation>Subjekt, %1. Mit Start, %2, beginnen Sie. %3</translation>
    </message>
    <message>
        <source>Gap %1, %2</source>
        <extracomment>Spoken name of a gap: %1 is its number, %2 the text around it, with &quot;gap&quot; in its place.</extracomment>
        <translation>Lücke %1, %2</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>apostrophe</source>
        <extracomment>The name of the key &apos; in the spoken legend, as in &quot;á: apostrophe key&quot;.</extracomment>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>semicolon</source>
        <extracomment>The name of the key ; in the spoken legend, as in &quot;é: semicolon key&quot;.</extracomment>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>grave accent</source>
        <extracomment>The name of the key ` in the spoken legend, as in &quot;í: grave accent key&quot;.</extracomment>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>backslash</source>
        <extracomment>The name of the key  in the spoken legend, as in &quot;ű: backslash key&quot;.</extracomment>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>left bracket</source>
        <extracomment>The name of the key [ in the spoken legend, as in &quot;ő: left bracket key&quot;.</extracomment>
        <translation>eckige Klammer auf</translation>
    </message>
    <message>
        <source>hyphen</source>
        <extracomment>The name of the key - in the spoken legend, as in &quot;ü: hyphen key&quot;.</extracomment>
        <translation>Bindestrich</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>The name of the key 0 in the spoken legend, as in &quot;ö: zero key&quot;.</extracomment>
        <translation>Null</translation>
    </message>
    <message>
        <source>right bracket</source>
        <extracomment>The name of the key ] in the spoken legend, as in &quot;ú: right bracket key&quot;.</extracomment>
        <translation>eckige Klammer zu</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>The name of the key = in the spoken legend, as in &quot;ó: equals key&quot;.</extracomment>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>%1, %2 key.</source>
        <extracomment>The legend as a screen reader says it, one sentence for each letter: %1 is the letter, %2 the name of the key that types it (&quot;á, apostrophe key.&quot;).</extracomment>
        <translation>%1, Taste %2.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>More information</source>
        <extracomment>Spoken name of the small picture of the about box.</extracomment>
        <translation>Weitere Informationen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help: %1 is the program and &quot;[options]&quot;, as &quot;zelmo [options]&quot;.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>After the program&apos;s name in the first line of --help: it takes options.</extracomment>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the list of options in --help.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>On the terminal, after &quot;zelmo: &quot;; %1 is the option as typed, without its dashes.</extracomment>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>On the terminal, after &quot;zelmo: &quot;; %1 lists the options, without their dashes.</extracomment>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>On the terminal, after &quot;zelmo: &quot;; %1 is the option that lacks its value, as typed, with its dashes (&quot;--language&quot;).</extracomment>
        <translation>Nach „%1“ fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>On the terminal, after &quot;zelmo: &quot;; %1 is an option that takes no value but was given one, as typed before its &quot;=&quot;, with its dashes (&quot;--help&quot; of &quot;--help=yes&quot;).</extracomment>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that closes a message box on a GNOME desktop. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message box.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Control key in the shortcuts of the context menu of a text box, as in &quot;Ctrl+Z&quot;: the name on the keyboards of the language.</extracomment>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key in the shortcuts of the context menu of a text box, as in &quot;Ctrl+Shift+Z&quot;: the name on the keyboards of the language.</extracomment>
        <translation>Umschalt</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Item of the context menu of a text box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Item of the context menu of a text box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>Item of the context menu of a text box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Item of the context menu of a text box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <extracomment>Item of the context menu of a text box that shows a link. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Link-Adresse kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Item of the context menu of a text box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Item of the context menu of a text box: deletes the selected text.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Item of the context menu of a text box.</extracomment>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>Shared</name>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <extracomment>The box after a wrong answer, in every exercise.</extracomment>
        <translation>Leider falsch. Versuchen Sie es noch einmal. Achten Sie auch auf die Rechtschreibung.</translation>
    </message>
</context>
<context>
    <name>zelmo::Alap</name>
    <message>
        <source>Choose an exercise and click on the icon</source>
        <extracomment>Heading of the menu, one line of 341 px (two lines are 2 px too high).</extracomment>
        <translation>Klicken Sie auf das Symbol einer Übung</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>Button that ends the program, 81 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the main menu window. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>Item of the Help menu: shows the about box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>Ü&amp;ber Zelmo…</translation>
    </message>
</context>
<context>
    <name>zelmo::Sobre</name>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <extracomment>Two lines of the about box, 241 px wide: the subject in Hungarian, then in the interface language (&quot;Magyar mint idegen nyelv&quot; stays as it is).</extracomment>
        <translation>(Magyar mint idegen nyelv     Ungarisch als Fremdsprache)</translation>
    </message>
    <message>
        <source>Magyar mint idegen nyelv, Hungarian as a foreign language.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation>Magyar mint idegen nyelv, Ungarisch als Fremdsprache.</translation>
    </message>
    <message>
        <source>On the basis of the book: Brevanto  </source>
        <extracomment>One line of the about box, 265 px wide. Brevanto is the name of the textbook.</extracomment>
        <translation>Nach dem Lehrbuch „Brevanto“</translation>
    </message>
    <message>
        <source>Exercises for
lesson 13</source>
        <extracomment>Two lines of the about box, 97 px wide.</extracomment>
        <translation>Übungen zu
Lektion 13</translation>
    </message>
    <message>
        <source>Exercises for lesson 13.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation>Übungen zu Lektion 13.</translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <extracomment>One line of the about box, 185 px wide, before a small picture that is clicked.</extracomment>
        <translation>Mehr erfahren Sie hier:</translation>
    </message>
    <message>
        <source>For more information click here.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation>Mehr erfahren Sie hier.</translation>
    </message>
    <message>
        <source>  About Zelmo!</source>
        <extracomment>Title of the about box; the two spaces before it stand in the title bar.</extracomment>
        <translation>  Über Zelmo!</translation>
    </message>
    <message>
        <source>About Zelmo!</source>
        <extracomment>Title of the box behind the picture of the about box.</extracomment>
        <translation>Über Zelmo!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button that closes the about box, 57 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>This program is the first (trial) version of a component of a multimedia software package being developed on the basis of the textbook Brevanto, a textbook of Hungarian for foreigners.</source>
        <extracomment>First paragraph of the information box. Brevanto is the name of the textbook.</extracomment>
        <translation>Dieses Programm ist die erste (Probe-)Version einer Komponente eines Multimedia-Softwarepakets, das auf der Grundlage des Lehrbuchs „Brevanto“ für Ungarisch als Fremdsprache entwickelt wird.</translation>
    </message>
    <message>
        <source>It offers four exercises on the verb and the direct object for lesson 13 of the textbook.</source>
        <extracomment>Second paragraph of the information box.</extracomment>
        <translation>Es bietet vier Übungen zum Verb und zum direkten Objekt zu Lektion 13 des Lehrbuchs.</translation>
    </message>
    <message>
        <source>If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  </source>
        <extracomment>Last paragraph of the information box; the e-mail address follows on a line of its own. The English keeps its &quot;us&quot; and &quot;me&quot; and the two spaces at its end as they were first written; a translation speaks for one side and needs no spaces.</extracomment>
        <translation>Wenn Sie Anmerkungen oder Vorschläge haben oder uns einfach mitteilen möchten, dass Sie das Programm verwenden, schreiben Sie uns bitte:</translation>
    </message>
    <message>
        <source>On the basis of the book Brevanto.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation>Nach dem Lehrbuch Brevanto.</translation>
    </message>
</context>
</TS>
