<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>no display found: run Zelmo in a graphical session, or set DISPLAY for X11, or WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland for Wayland</source>
        <extracomment>On the terminal; DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>On the terminal when the help cannot be written; %1 says why (the system&apos;s words).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>On the terminal when the version cannot be written; %1 says why (the system&apos;s words).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as well, for instance -platform NAME (xcb, wayland, offscreen),
-style NAME, -stylesheet FILE, -reverse and, under X11, -display DISPLAY.

Short options may be bundled: -hv is -h -v.

Without --language, the system&apos;s languages choose the language (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG); English where Zelmo has none of them.

Exit status: 0 when the program was ended from its menu or printed the help or the version,
1 when no display could be opened or the platform plugin could not start (or the help or the
version could not be written), 2 for a wrong option or argument.
</source>
        <extracomment>The end of --help, after Qt&apos;s list of the options. The options and their values stay as they are; keep the lines under 80 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>On the terminal; %1 is the X11 display, as &quot;:0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <extracomment>On the terminal; %1 is the Wayland display, as &quot;wayland-0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no Qt platform plugin named &quot;%1&quot;; the ones installed are: %2</source>
        <extracomment>On the terminal; %1 is the plugin asked for, %2 the list of those installed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <extracomment>Description of --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version of Zelmo and exits.</source>
        <extracomment>Description of --version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaks this language instead of the system&apos;s: %1.</source>
        <extracomment>Description of --language; %1 lists the codes of the languages Zelmo has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>The value of --language in the help, as in &quot;--language &lt;code&gt;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelmo: drills on the Hungarian verb and the direct object, for learners of Hungarian.</source>
        <extracomment>The first line of --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>On the terminal; %1 is the argument, which is no option.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the languages are: %2</source>
        <extracomment>On the terminal; %1 is the code asked for, %2 the list of the codes Zelmo has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Conjugation</name>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <extracomment>Beside the Plus button, 185 px wide, up to four lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <extracomment>The box that ends a run. &quot;Restart&quot; names the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Put in the correct suffixes (definite conjugation).</source>
        <extracomment>Heading, 473 px wide, wrapped; %1 is the exercise&apos;s number, &quot;1. &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Put in the correct suffixes (definite conjugation):</source>
        <extracomment>Heading as the window opens, 473 px wide, wrapped; %1 is the exercise&apos;s number, &quot;1. &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Put in the correct suffixes (definite conjugation: %2)</source>
        <extracomment>Heading after a choice of person, 473 px wide, wrapped; %1 is the sub-exercise, as &quot;1a. &quot;, %2 the Hungarian pronoun of the person (empty for all persons).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answers</source>
        <extracomment>Spoken name of the list of right answers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, first person singular</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, second person singular</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, third person singular</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, first person plural</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, second person plural</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, third person plural</source>
        <extracomment>Spoken name of a person&apos;s picture; %1 is the Hungarian pronoun.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all persons mixed</source>
        <extracomment>Spoken description of the button 1a-f.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person: %1</source>
        <extracomment>Spoken when a person is chosen; %1 is the Hungarian pronoun, or &quot;all persons mixed&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended verb list. Counters shown: %1, %2.</source>
        <extracomment>Spoken after Plus; %1 and %2 are the Hungarian captions of the counters, Helyes and Hiba.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectObject</name>
    <message>
        <source>%1. Put in the right form of the direct object.</source>
        <extracomment>Task of exercise 4, 369 px wide, one line; %1 is the exercise&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to practise with an extended variant of the selected exercise, click the &quot;Plus&quot; button.</source>
        <extracomment>Beside the Plus button, 337 px wide, up to two lines. &quot;Plus&quot; names the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So&amp;lution</source>
        <extracomment>Button, 81 px wide. Keep an access key (&amp;) that no other button of the window has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <extracomment>The box after a right answer whose capital letter the program put right.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the&quot;Restart&quot; button.</source>
        <extracomment>The box that ends a run. &quot;Restart&quot; names the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished sentences</source>
        <extracomment>Spoken name of the box of the sentences answered.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginning of the sentence</source>
        <extracomment>Spoken name of the box before the gap.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the sentence</source>
        <extracomment>Spoken name of the box after the gap.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Extended set: %n sentences at random.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Base set: %n sentences in order.</source>
        <extracomment>Spoken after Base; %n is the number of sentences.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExerciseFrame</name>
    <message>
        <source>&amp;Start</source>
        <extracomment>Button, 65 px wide. Keep an access key (&amp;) that no other button of the window has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>Start once the exercise is done, 65 px wide. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <extracomment>Button of exercises 1 to 3, 73 px wide. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Button, 57 px wide. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button that goes back to the menu, 57 px wide. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Button that checks the answer, 73 px wide. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <extracomment>Button that switches to the extended list, 49 px wide. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Char</source>
        <extracomment>Button that shows the legend of the accented letters, 49 px wide. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <extracomment>Label before the numbered buttons, 129 px wide, one line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu of every exercise window. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <extracomment>Item of the Options menu: the window stays above the others. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correct solution is: %1</source>
        <extracomment>The Solution box; %1 is the expected Hungarian form.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then press the &quot;Enter&quot; key. Go on.<byte value="xd"/>
<byte value="xd"/>
If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <extracomment>Help of exercises 2 and 3. &quot;Start&quot;, &quot;Enter&quot; and &quot;Char&quot; name the buttons and the key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in the gap. Then press the &quot;Enter&quot; key. Go on.<byte value="xd"/>
<byte value="xd"/>
If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <extracomment>Help of exercises 1 and 4. &quot;Start&quot;, &quot;Enter&quot; and &quot;Char&quot; name the buttons and the key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>Spoken name of an empty answer box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer for %1</source>
        <extracomment>Spoken name of the answer box; %1 is what it asks for (a person, or a sentence with a gap).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>Spoken after a right answer; %1 is the answer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>Spoken before the next item; %1 is the item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseTable</name>
    <message>
        <source>Put in the correct suffixes.                         (Definite conjugation)</source>
        <extracomment>Beside button 1 of the menu, 257 px wide, two lines. The spaces push the part in brackets onto the second line; a translation may break it its own way.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the gaps with the proper verbs.</source>
        <extracomment>Beside button 2 of the menu, 257 px wide, one line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the gaps with the proper form of the personal pronouns.</source>
        <extracomment>Beside button 3 of the menu, 265 px wide, two lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the gaps. (Direct object)</source>
        <extracomment>Beside button 4 of the menu, 209 px wide, one line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GapText</name>
    <message>
        <source>Subject</source>
        <extracomment>Spoken name of the list that chooses the subject.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have completed the exercise. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <extracomment>The box that ends a run of exercise 2 or 3. &quot;Restart&quot; names the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Put in the missing suffixes.</source>
        <extracomment>Task of exercises 2 and 3, 345 px wide, one line; %1 is the exercise&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>Spoken description of a gap that is locked until Start.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>Spoken description of a gap answered right.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap %1 right: %2.</source>
        <extracomment>Spoken when a gap is answered right; %1 is its number, %2 the form.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap %1 already right: %2.</source>
        <extracomment>Spoken when the focus comes back to a gap answered right; %1 is its number, %2 the form.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <extracomment>Spoken when a subject is chosen; %1 is the subject, in Hungarian.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap %1: %2</source>
        <extracomment>Spoken name of a gap: %1 is its number, %2 the text around it, with &quot;gap&quot; in its place.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The word that stands for a gap in the text a gap&apos;s spoken name reads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>apostrophe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grave accent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backslash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 key</source>
        <extracomment>The legend as a screen reader says it, one letter after the other: %1 is the letter, %2 the name of the key that types it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>More information</source>
        <extracomment>Spoken name of the small picture of the about box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shared</name>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <extracomment>The box after a wrong answer, in every exercise.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmo::Alap</name>
    <message>
        <source>Choose an exercise and click on the icon</source>
        <extracomment>Heading of the menu, 345 px wide, up to two lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>Button that ends the program, 81 px wide. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the main menu window. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>Item of the Help menu: shows the about box. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelmo::Sobre</name>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <extracomment>Two lines of the about box, 241 px wide: the subject in Hungarian, then in the interface language (&quot;Magyar mint idegen nyelv&quot; stays as it is).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magyar mint idegen nyelv, Hungarian as a foreign language.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the basis of the book: Brevanto  </source>
        <extracomment>One line of the about box, 265 px wide. Brevanto is the name of the textbook.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the basis of the book: Brevanto.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises for
lesson 13</source>
        <extracomment>Two lines of the about box, 97 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises for lesson 13.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <extracomment>One line of the about box, 185 px wide, before a small picture that is clicked.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more information click here.</source>
        <extracomment>The same, as a screen reader says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  About Zelmo!</source>
        <extracomment>Title of the about box; the two spaces before it stand in the title bar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zelmo!</source>
        <extracomment>Title of the box behind the picture of the about box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button that closes the about box, 57 px wide. Keep an access key (&amp;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is the first (trial) version of a component of a multimedia software package being developed on the basis of the textbook Brevanto, a textbook of Hungarian for foreigners.</source>
        <extracomment>First paragraph of the information box. Brevanto is the name of the textbook.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It offers four exercises on the verb and the direct object for lesson 13 of the textbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
