<h2>Player Page: ratings</h2>
<p>His ratings now and his potential, as your scouts see them.</p>
<p>"Ratings Scouted by:" chooses whose view the page shows: your scouting director's, a scout's, or that of the ZSB, the scouting association that belongs to no club and reports on every player.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
