<h1>Fenwold Baseball In-game Help</h1>
<p>Every screen, tab and dialog of the program has a help page; press F1 where you are to open it. The pages are listed below.</p>
<h2>Two names you will meet</h2>
<p><b>VIZ</b> is the world's news and broadcast service. Its name heads the report pages ("VIZ - ..."), the news and the live game's views (VIZ Broadcast, VIZ Webcast, VIZ Widgets).</p>
<p><b>ZSB</b> is the scouting association, the scouting service that belongs to no club. It reports on every player; "Ratings Scouted by: ZSB" shows a player as it sees him, and your own scouts may see him otherwise.</p>
[%TOC]
