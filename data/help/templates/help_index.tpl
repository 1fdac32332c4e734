<h1>Fenwold Baseball In-game Help</h1>
<p>Every screen, tab and dialog of the program has a help page; press F1 where you are to open it. The pages are listed below.</p>
[%TOC]
