<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>no display found: run Zelmo in a graphical session, or set DISPLAY for X11, or WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland for Wayland</source>
        <extracomment>On the terminal; DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland stay as they are.</extracomment>
        <translation>nem található kijelző: indítsa el a Zelmo programot grafikus munkamenetben, vagy állítsa be X11 esetén a DISPLAY, Wayland esetén a WAYLAND_DISPLAY és a QT_QPA_PLATFORM=wayland változót</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>On the terminal when the help cannot be written; %1 says why (the system&apos;s words).</extracomment>
        <translation>nem sikerült kiírni a súgót: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>On the terminal when the version cannot be written; %1 says why (the system&apos;s words).</extracomment>
        <translation>nem sikerült kiírni a verziószámot: %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>On the terminal; %1 is the X11 display, as &quot;:0&quot;.</extracomment>
        <translation>nem sikerült megnyitni a kijelzőt (%1)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <extracomment>On the terminal; %1 is the Wayland display, as &quot;wayland-0&quot;.</extracomment>
        <translation>nem sikerült csatlakozni a Wayland-kijelzőhöz (%1)</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin named &quot;%1&quot;; the ones installed are: %2</source>
        <extracomment>On the terminal; %1 is the plugin asked for, %2 the list of those installed.</extracomment>
        <translation>nincs „%1” nevű Qt platformbővítmény; a telepítettek: %2</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <extracomment>Description of --help.</extracomment>
        <translation>Kiírja ezt a súgót, majd kilép.</translation>
    </message>
    <message>
        <source>Shows the version of Zelmo and exits.</source>
        <extracomment>Description of --version.</extracomment>
        <translation>Kiírja a Zelmo verziószámát, majd kilép.</translation>
    </message>
    <message>
        <source>Speaks this language instead of the system&apos;s: %1.</source>
        <extracomment>Description of --language; %1 lists the codes of the languages Zelmo has.</extracomment>
        <translation>A rendszer nyelve helyett ezt használja: %1.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>The value of --language in the help, as in &quot;--language &lt;code&gt;&quot;.</extracomment>
        <translation>kód</translation>
    </message>
    <message>
        <source>Zelmo: drills on the Hungarian verb and the direct object, for learners of Hungarian.</source>
        <extracomment>The first line of --help.</extracomment>
        <translation>Zelmo: feladatok a magyar igéhez és a tárgyhoz, a magyar nyelv tanulóinak.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>On the terminal; %1 is the argument, which is no option.</extracomment>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the languages are: %2</source>
        <extracomment>On the terminal; %1 is the code asked for, %2 the list of the codes Zelmo has.</extracomment>
        <translation>nincs „%1” kódú nyelv; az elérhető nyelvek: %2</translation>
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
        <translation>A Qt szokásos kapcsolói is használhatók, például -platform NAME (xcb, wayland,
offscreen), -style NAME, -stylesheet FILE, -reverse, valamint X11 alatt
-display DISPLAY.

A rövid kapcsolók összevonhatók: a -hv ugyanaz, mint a -h -v.

--language nélkül a nyelvet a rendszer nyelvi beállításai határozzák meg
(LANGUAGE, LC_ALL, LC_MESSAGES, LANG); ha a Zelmo ezek egyikén sem érhető el,
angolul jelenik meg.

Kilépési kód: 0, ha a programot a menüjéből zárták be, vagy ha a program kiírta
a súgót vagy a verziószámot; 1, ha nem sikerült megnyitni a kijelzőt vagy
elindítani a platformbővítményt, ha nem található betűtípus (illetve ha nem
sikerült kiírni a súgót vagy a verziószámot); 2 hibás kapcsoló vagy argumentum
esetén.
</translation>
    </message>
    <message>
        <source>no font found: fontconfig lists none (check FONTCONFIG_FILE, or install fonts-liberation2)</source>
        <extracomment>On the terminal; FONTCONFIG_FILE and fonts-liberation2 (a Debian package) stay as they are.</extracomment>
        <translation>nem található betűtípus: a fontconfig egyet sem sorol fel (ellenőrizze a FONTCONFIG_FILE változót, vagy telepítse a fonts-liberation2 csomagot)</translation>
    </message>
</context>
<context>
    <name>Conjugation</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <extracomment>Beside the Plus button, 185 px wide, up to four lines. The English keeps the space before it and the two spaces in &quot;variant of&quot; as they were first written; a translation needs neither.</extracomment>
        <translation>Ha a feladat bővített változatával szeretne gyakorolni, kattintson a „Plusz” gombra:</translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <extracomment>The box that ends a run. &quot;Restart&quot; names the button.</extracomment>
        <translation>Elvégezte a feladatot. Ha újra szeretné kezdeni, kattintson az „Újra” gombra.</translation>
    </message>
    <message>
        <source>%1Put in the correct suffixes (definite conjugation).</source>
        <extracomment>Heading, 473 px wide, wrapped; %1 is the exercise&apos;s number, &quot;1. &quot;.</extracomment>
        <translation>%1Írja be a helyes ragokat (tárgyas ragozás)!</translation>
    </message>
    <message>
        <source>%1Put in the correct suffixes (definite conjugation):</source>
        <extracomment>Heading as the window opens, 473 px wide, wrapped; %1 is the exercise&apos;s number, &quot;1. &quot;.</extracomment>
        <translation>%1Írja be a helyes ragokat (tárgyas ragozás):</translation>
    </message>
    <message>
        <source>%1Put in the correct suffixes (definite conjugation: %2)</source>
        <extracomment>Heading after a choice of person, 473 px wide, wrapped; %1 is the sub-exercise, as &quot;1a. &quot;, %2 the Hungarian pronoun of the person (empty for all persons).</extracomment>
        <translation>%1Írja be a helyes ragokat (tárgyas ragozás: %2)!</translation>
    </message>
    <message>
        <source>Right answers</source>
        <extracomment>Spoken name of the list of right answers.</extracomment>
        <translation>Helyes válaszok</translation>
    </message>
    <message>
        <source>%1, first person singular</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, egyes szám első személy</translation>
    </message>
    <message>
        <source>%1, second person singular</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, egyes szám második személy</translation>
    </message>
    <message>
        <source>%1, third person singular</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, egyes szám harmadik személy</translation>
    </message>
    <message>
        <source>%1, first person plural</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, többes szám első személy</translation>
    </message>
    <message>
        <source>%1, second person plural</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, többes szám második személy</translation>
    </message>
    <message>
        <source>%1, third person plural</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation>%1, többes szám harmadik személy</translation>
    </message>
    <message>
        <source>all persons mixed</source>
        <extracomment>Spoken description of the button 1a-f.</extracomment>
        <translation>minden személy vegyesen</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <extracomment>Spoken description of the person button chosen (greyed out); %1 is its person.</extracomment>
        <translation>%1, kiválasztva</translation>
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
        <translation>Személy, %1.</translation>
    </message>
    <message>
        <source>The run starts again with the extended verb list, and the log is cleared. The counters %1 and %2 are shown.</source>
        <extracomment>Spoken after Plus; %1 and %2 are the Hungarian captions of the counters, Helyes and Hiba.</extracomment>
        <translation>A gyakorlás újraindul a bővített igelistával, és a helyes válaszok listája törlődik. Megjelenik a %1 és a %2 számláló.</translation>
    </message>
    <message>
        <source>Person, %1. Standard verb list again.</source>
        <extracomment>Spoken when a person is chosen while the extended verb list was in force; %1 is the Hungarian pronoun, or &quot;all persons mixed&quot;.</extracomment>
        <translation>Személy, %1. Visszaáll az alap igelista.</translation>
    </message>
    <message>
        <source>Chosen, %1, with the extended verb list.</source>
        <extracomment>Spoken as exercise 1 opens, with the extended verb list in force; %1 is the person chosen, as &quot;te, second person singular&quot;, or &quot;all persons mixed&quot;.</extracomment>
        <translation>Kiválasztva, %1, a bővített igelistával.</translation>
    </message>
    <message>
        <source>Chosen, %1, with the standard verb list.</source>
        <extracomment>Spoken as exercise 1 opens, with the standard verb list in force; %1 is the person chosen, as &quot;te, second person singular&quot;, or &quot;all persons mixed&quot;.</extracomment>
        <translation>Kiválasztva, %1, az alap igelistával.</translation>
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
        <translation>%1. Írja be a tárgy helyes alakját!</translation>
    </message>
    <message>
        <source>If you want to practise with an extended variant of the selected exercise, click the &quot;Plus&quot; button.</source>
        <extracomment>Beside the Plus button, 337 px wide, up to two lines. &quot;Plus&quot; names the button.</extracomment>
        <translation>Ha a kiválasztott feladat bővített változatával szeretne gyakorolni, kattintson a „Plusz” gombra.</translation>
    </message>
    <message>
        <source>So&amp;lution</source>
        <extracomment>Solution button of exercise 4, 81 px wide. Keep an access key (&amp;), not on g, j, p, q or y, that no other button of the window has.</extracomment>
        <translation>&amp;Megoldás</translation>
    </message>
    <message>
        <source>Base</source>
        <extracomment>The Plus button once the extended set is chosen: back to the base set, 65 px wide, without an access key.</extracomment>
        <translation>Alap</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>The same button once the base set is chosen again, 65 px wide, without an access key.</extracomment>
        <translation>Plusz</translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <extracomment>The box after a right answer whose capital letter the program put right.</extracomment>
        <translation>Figyeljen a nagybetűkre!</translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the&quot;Restart&quot; button.</source>
        <extracomment>The box that ends a run. &quot;Restart&quot; names the button. The English keeps &quot;the&quot; and &quot;Restart&quot; without a space between them, as they were first written; a translation spaces its words as its language does.</extracomment>
        <translation>Elvégezte a feladatot. Ha újra szeretné kezdeni, kattintson az „Újra” gombra.</translation>
    </message>
    <message>
        <source>Finished sentences</source>
        <extracomment>Spoken name of the box of the sentences answered.</extracomment>
        <translation>Megoldott mondatok</translation>
    </message>
    <message>
        <source>Beginning of the sentence</source>
        <extracomment>Spoken name of the box before the gap.</extracomment>
        <translation>A mondat eleje</translation>
    </message>
    <message>
        <source>End of the sentence</source>
        <extracomment>Spoken name of the box after the gap.</extracomment>
        <translation>A mondat vége</translation>
    </message>
    <message>
        <source>%1, %2gap%3</source>
        <extracomment>Spoken name of a sentence of exercise 4: %1 is the Hungarian cue, %2 the sentence&apos;s beginning with the space after it (or nothing where the answer opens the sentence), %3 its end with its own spaces and punctuation; &quot;gap&quot; stands where the answer goes, as in &quot;az a lány, Ismered gap?&quot; and &quot;Az a busz, gap várom.&quot;.</extracomment>
        <translation>%1, %2hézag%3</translation>
    </message>
    <message numerus="yes">
        <source>Extended set, %n sentences at random.</source>
        <extracomment>Spoken after Plus and as the window opens with the extended set; %n is the number of sentences.</extracomment>
        <translation>
            <numerusform>Bővített változat, %n mondat, véletlen sorrendben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Base set, %n sentences in order.</source>
        <extracomment>Spoken after Base and as the window opens with the base set; %n is the number of sentences.</extracomment>
        <translation>
            <numerusform>Alapváltozat, %n mondat, eredeti sorrendben.</numerusform>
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
        <translation>Új&amp;ra</translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <extracomment>Button of exercises 1 to 3, 73 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Megoldás</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Button that shows the help of the exercise, 57 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>S&amp;egítség</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button that goes back to the menu, 57 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Vissza</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Button that checks the answer, 73 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Tovább</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <extracomment>Button that switches to the extended list, 49 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Plusz</translation>
    </message>
    <message>
        <source>&amp;Char</source>
        <extracomment>Button that shows the legend of the accented letters, 49 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Betűk</translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <extracomment>Label before the numbered buttons, 129 px wide, one line.</extracomment>
        <translation>Másik feladat:</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu of every exercise window. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>Beállítás&amp;ok</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <extracomment>Item of the Options menu: the window stays above the others. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>Mindig &amp;felül</translation>
    </message>
    <message>
        <source>The correct solution is: %1</source>
        <extracomment>The Solution box; %1 is the expected Hungarian form.</extracomment>
        <translation>A helyes megoldás: %1</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then press the &quot;Enter&quot; key. Go on.<byte value="xd"/>
<byte value="xd"/>
If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <extracomment>Help of exercises 2 and 3. &quot;Start&quot;, &quot;Enter&quot; and &quot;Char&quot; name the buttons and the key. The English keeps &quot;desappear&quot; as first written; a translation spells its words right, and may name the learner&apos;s own keyboard instead of an English one.</extracomment>
        <translation>Kattintson a „Start” gombra, és írja be a megoldását valamelyik hézagba. Ezután nyomja le az „Enter” billentyűt, és így folytassa.<byte value="xd"/>
<byte value="xd"/>
Ha látni szeretné, hogyan írhatja be magyar billentyűzet nélkül az ékezetes betűket (á, é stb.), kattintson a „Betűk” gombra. Ha el szeretné rejteni a jelmagyarázatot, kattintson ismét a gombra.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in the gap. Then press the &quot;Enter&quot; key. Go on.<byte value="xd"/>
<byte value="xd"/>
If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <extracomment>Help of exercises 1 and 4. &quot;Start&quot;, &quot;Enter&quot; and &quot;Char&quot; name the buttons and the key. The English keeps &quot;desappear&quot; as first written; a translation spells its words right, and may name the learner&apos;s own keyboard instead of an English one.</extracomment>
        <translation>Kattintson a „Start” gombra, és írja be a megoldását a hézagba. Ezután nyomja le az „Enter” billentyűt, és így folytassa.<byte value="xd"/>
<byte value="xd"/>
Ha látni szeretné, hogyan írhatja be magyar billentyűzet nélkül az ékezetes betűket (á, é stb.), kattintson a „Betűk” gombra. Ha el szeretné rejteni a jelmagyarázatot, kattintson ismét a gombra.</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>Spoken name of an empty answer box.</extracomment>
        <translation>Válasz</translation>
    </message>
    <message>
        <source>Answer for %1</source>
        <extracomment>Spoken name of the answer box; %1 is what it asks for (a person, or a sentence with a gap).</extracomment>
        <translation>Válasz erre, %1</translation>
    </message>
    <message>
        <source>The answer box</source>
        <extracomment>Spoken: where the answer of exercises 1 and 4 goes; it stands for %1 in &quot;%1 waits for the answer. Escape returns there.&quot;, as the place of a gap does (&quot;Gap 3&quot;).</extracomment>
        <translation>a válaszmező</translation>
    </message>
    <message>
        <source>Legend of the keys hidden.</source>
        <extracomment>Spoken when Char hides the legend of the accented-letter keys.</extracomment>
        <translation>A jelmagyarázat elrejtve.</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>Spoken name of On Top when it is not checked; %1 is its caption without &quot;&amp;&quot; (&quot;OnTop, not checked&quot;).</extracomment>
        <translation>%1, nincs bejelölve</translation>
    </message>
    <message>
        <source>%1 waits for the answer. Escape returns there.</source>
        <extracomment>Spoken after a message box that leaves the focus on a button; %1 is &quot;The answer box&quot; or &quot;Gap 3&quot;. Escape is the key that returns there.</extracomment>
        <translation>A válasz helye, %1. Az Escape oda visz vissza.</translation>
    </message>
    <message>
        <source>Right, %1.</source>
        <extracomment>Spoken after a right answer; %1 is the answer.</extracomment>
        <translation>Jó válasz, %1.</translation>
    </message>
    <message>
        <source>Next, %1</source>
        <extracomment>Spoken before the next item; %1 is the item.</extracomment>
        <translation>Következik, %1</translation>
    </message>
</context>
<context>
    <name>ExerciseTable</name>
    <message>
        <source>Put in the correct suffixes.                         (Definite conjugation)</source>
        <extracomment>Beside button 1 of the menu, 257 px wide, two lines. The spaces push the part in brackets onto the second line; a translation may break it its own way.</extracomment>
        <translation>Írja be a helyes ragokat!
(Tárgyas ragozás)</translation>
    </message>
    <message>
        <source>Fill in the gaps with the proper verbs.</source>
        <extracomment>Beside button 2 of the menu, 257 px wide, one line.</extracomment>
        <translation>Írja be az igék megfelelő alakját!</translation>
    </message>
    <message>
        <source>Fill in the gaps with the proper form of the personal pronouns.</source>
        <extracomment>Beside button 3 of the menu, 265 px wide, two lines. The English keeps &quot;personal pronouns&quot; as first written, but exercise 3 asks for the verb forms for a compound subject (&quot;Laci és én&quot;): the translation says that.</extracomment>
        <translation>Írja be az igék alakját az összetett alanyhoz!</translation>
    </message>
    <message>
        <source>Fill in the gaps. (Direct object)</source>
        <extracomment>Beside button 4 of the menu, 209 px wide, one line.</extracomment>
        <translation>Töltse ki a hézagokat! (Tárgy)</translation>
    </message>
</context>
<context>
    <name>GapText</name>
    <message>
        <source>Subject</source>
        <extracomment>Spoken name of the list that chooses the subject.</extracomment>
        <translation>Alany</translation>
    </message>
    <message>
        <source>You have completed the exercise. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <extracomment>The box that ends a run of exercise 2 or 3. &quot;Restart&quot; names the button.</extracomment>
        <translation>Elvégezte a feladatot. Ha újra szeretné kezdeni, kattintson az „Újra” gombra.</translation>
    </message>
    <message>
        <source>%1. Put in the missing suffixes.</source>
        <extracomment>Task of exercises 2 and 3, one line: in exercise 3 the subject list covers it after 280 px; %1 is the exercise&apos;s number.</extracomment>
        <translation>%1. Írja be a hiányzó ragokat!</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>Spoken description of a gap that is locked until Start, after its name and text.</extracomment>
        <translation>a Start előtt nem tölthető ki</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>Spoken description of a gap answered right.</extracomment>
        <translation>helyes</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The word that stands for a gap in the text a gap&apos;s spoken name reads.</extracomment>
        <translation>hézag</translation>
    </message>
    <message>
        <source>Gap %1</source>
        <extracomment>Spoken: the open gap an answer goes to; %1 is its number. It stands for %1 in &quot;%1 waits for the answer. Escape returns there.&quot;, as &quot;The answer box&quot; does.</extracomment>
        <translation>%1. hézag</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when Start opens the gap the focus is in; %1 is the gap&apos;s spoken name (&quot;Gap 1: ...&quot;), %2 the Hungarian verb it holds.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Gap %1 right, %2.</source>
        <extracomment>Spoken when a gap is answered right; %1 is its number, %2 the form.</extracomment>
        <translation>%1. hézag helyesen kitöltve, %2.</translation>
    </message>
    <message>
        <source>Gap %1 already right, %2.</source>
        <extracomment>Spoken when the focus comes back to a gap answered right; %1 is its number, %2 the form.</extracomment>
        <translation>%1. hézag már helyesen kitöltve, %2.</translation>
    </message>
    <message>
        <source>Shift+Tab from gap 1 goes to the subject list, and Alt+Down opens it.</source>
        <extracomment>Spoken as a gap text opens, after its subject and how to begin.</extracomment>
        <translation>Az 1. hézagból a Shift+Tab az alanylistára visz, az Alt+Le nyíl pedig lenyitja.</translation>
    </message>
    <message>
        <source>Shift+Tab pressed %1 times from gap 1 goes to the subject list, and Alt+Down opens it.</source>
        <extracomment>Spoken as a gap text opens, after its subject and how to begin; %1 is how many times Shift+Tab is pressed (3).</extracomment>
        <translation>Az 1. hézagból a Shift+Tab, %1 alkalommal lenyomva, az alanylistára visz, az Alt+Le nyíl pedig lenyitja.</translation>
    </message>
    <message>
        <source>Subject, %1. Start, %2, begins. %3</source>
        <extracomment>Spoken as a gap text opens and after a subject is chosen; %1 is the Hungarian subject, %2 the access key of Start (Alt+S), %3 the way to the subject list.</extracomment>
        <translation>Alany, %1. A Start gomb, %2, elindítja a feladatot. %3</translation>
    </message>
    <message>
        <source>Gap %1, %2</source>
        <extracomment>Spoken name of a gap: %1 is its number, %2 the text around it, with &quot;gap&quot; in its place.</extracomment>
        <translation>%1. hézag, %2</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>apostrophe</source>
        <extracomment>The name of the key &apos; in the spoken legend, as in &quot;á: apostrophe key&quot;.</extracomment>
        <translation>aposztróf</translation>
    </message>
    <message>
        <source>semicolon</source>
        <extracomment>The name of the key ; in the spoken legend, as in &quot;é: semicolon key&quot;.</extracomment>
        <translation>pontosvessző</translation>
    </message>
    <message>
        <source>grave accent</source>
        <extracomment>The name of the key ` in the spoken legend, as in &quot;í: grave accent key&quot;.</extracomment>
        <translation>tompa ékezet</translation>
    </message>
    <message>
        <source>backslash</source>
        <extracomment>The name of the key  in the spoken legend, as in &quot;ű: backslash key&quot;.</extracomment>
        <translation>fordított perjel</translation>
    </message>
    <message>
        <source>left bracket</source>
        <extracomment>The name of the key [ in the spoken legend, as in &quot;ő: left bracket key&quot;.</extracomment>
        <translation>nyitó szögletes zárójel</translation>
    </message>
    <message>
        <source>hyphen</source>
        <extracomment>The name of the key - in the spoken legend, as in &quot;ü: hyphen key&quot;.</extracomment>
        <translation>kötőjel</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>The name of the key 0 in the spoken legend, as in &quot;ö: zero key&quot;.</extracomment>
        <translation>nulla</translation>
    </message>
    <message>
        <source>right bracket</source>
        <extracomment>The name of the key ] in the spoken legend, as in &quot;ú: right bracket key&quot;.</extracomment>
        <translation>záró szögletes zárójel</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>The name of the key = in the spoken legend, as in &quot;ó: equals key&quot;.</extracomment>
        <translation>egyenlőségjel</translation>
    </message>
    <message>
        <source>%1, %2 key.</source>
        <extracomment>The legend as a screen reader says it, one sentence for each letter: %1 is the letter, %2 the name of the key that types it (&quot;á, apostrophe key.&quot;).</extracomment>
        <translation>%1, %2 billentyű.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>More information</source>
        <extracomment>Spoken name of the small picture of the about box.</extracomment>
        <translation>További információ</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help: %1 is the program and &quot;[options]&quot;, as &quot;zelmo [options]&quot;.</extracomment>
        <translation>Használat: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>After the program&apos;s name in the first line of --help: it takes options.</extracomment>
        <translation>[kapcsolók]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the list of options in --help.</extracomment>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>On the terminal, after &quot;zelmo: &quot;; %1 is the option as typed, without its dashes.</extracomment>
        <translation>Ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>On the terminal, after &quot;zelmo: &quot;; %1 lists the options, without their dashes.</extracomment>
        <translation>Ismeretlen kapcsolók: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>On the terminal, after &quot;zelmo: &quot;; %1 is the option that lacks its value, as typed, with its dashes (&quot;--language&quot;).</extracomment>
        <translation>Hiányzik a kapcsoló értéke: „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>On the terminal, after &quot;zelmo: &quot;; %1 is an option that takes no value but was given one, as typed before its &quot;=&quot;, with its dashes (&quot;--help&quot; of &quot;--help=yes&quot;).</extracomment>
        <translation>Ez a kapcsoló nem kap értéket: „%1”.</translation>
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
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key in the shortcuts of the context menu of a text box, as in &quot;Ctrl+Shift+Z&quot;: the name on the keyboards of the language.</extracomment>
        <translation>Shift</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Item of the context menu of a text box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Item of the context menu of a text box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>Új&amp;ra</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>Item of the context menu of a text box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Item of the context menu of a text box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <extracomment>Item of the context menu of a text box that shows a link. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Hivatkozás helyének másolása</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Item of the context menu of a text box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Item of the context menu of a text box: deletes the selected text.</extracomment>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Item of the context menu of a text box.</extracomment>
        <translation>Összes kijelölése</translation>
    </message>
</context>
<context>
    <name>Shared</name>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <extracomment>The box after a wrong answer, in every exercise.</extracomment>
        <translation>Sajnos nem jó. Próbálja újra! Figyeljen a helyesírásra is!</translation>
    </message>
</context>
<context>
    <name>zelmo::Alap</name>
    <message>
        <source>Choose an exercise and click on the icon</source>
        <extracomment>Heading of the menu, one line of 341 px (two lines are 2 px too high).</extracomment>
        <translation>Kattintson a választott feladat ikonjára</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>Button that ends the program, 81 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the main menu window. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>Item of the Help menu: shows the about box. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;Névjegy…</translation>
    </message>
</context>
<context>
    <name>zelmo::Sobre</name>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <extracomment>Two lines of the about box, 241 px wide: the subject in Hungarian, then in the interface language (&quot;Magyar mint idegen nyelv&quot; stays as it is).</extracomment>
        <translation>(Magyar mint idegen nyelv)</translation>
    </message>
    <message>
        <source>Magyar mint idegen nyelv, Hungarian as a foreign language.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation>Magyar mint idegen nyelv.</translation>
    </message>
    <message>
        <source>On the basis of the book: Brevanto  </source>
        <extracomment>One line of the about box, 265 px wide. Brevanto is the name of the textbook.</extracomment>
        <translation>A Brevanto című tankönyv alapján</translation>
    </message>
    <message>
        <source>Exercises for
lesson 13</source>
        <extracomment>Two lines of the about box, 97 px wide.</extracomment>
        <translation>Feladatok
a 13. leckéhez</translation>
    </message>
    <message>
        <source>Exercises for lesson 13.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation>Feladatok a 13. leckéhez.</translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <extracomment>One line of the about box, 185 px wide, before a small picture that is clicked.</extracomment>
        <translation>További információ itt:</translation>
    </message>
    <message>
        <source>For more information click here.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation>További információért kattintson ide.</translation>
    </message>
    <message>
        <source>  About Zelmo!</source>
        <extracomment>Title of the about box; the two spaces before it stand in the title bar.</extracomment>
        <translation>  A Zelmo névjegye</translation>
    </message>
    <message>
        <source>About Zelmo!</source>
        <extracomment>Title of the box behind the picture of the about box.</extracomment>
        <translation>A Zelmo névjegye</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button that closes the about box, 57 px wide. Keep an access key (&amp;), not on g, j, p, q or y.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>This program is the first (trial) version of a component of a multimedia software package being developed on the basis of the textbook Brevanto, a textbook of Hungarian for foreigners.</source>
        <extracomment>First paragraph of the information box. Brevanto is the name of the textbook.</extracomment>
        <translation>Ez a program egy multimédiás szoftvercsomag egyik részének első (próba)változata. A csomag a Brevanto című, külföldieknek szóló magyar tankönyv alapján készül.</translation>
    </message>
    <message>
        <source>It offers four exercises on the verb and the direct object for lesson 13 of the textbook.</source>
        <extracomment>Second paragraph of the information box.</extracomment>
        <translation>A program a tankönyv 13. leckéjéhez négy feladatot kínál az ige és a tárgy gyakorlására.</translation>
    </message>
    <message>
        <source>If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  </source>
        <extracomment>Last paragraph of the information box; the e-mail address follows on a line of its own. The English keeps its &quot;us&quot; and &quot;me&quot; and the two spaces at its end as they were first written; a translation speaks for one side and needs no spaces.</extracomment>
        <translation>Ha bármilyen megjegyzése vagy javaslata van, vagy csak jelezni szeretné, hogy használja a programot, kérjük, írjon nekünk:</translation>
    </message>
    <message>
        <source>On the basis of the book Brevanto.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation>A Brevanto című tankönyv alapján.</translation>
    </message>
</context>
</TS>
