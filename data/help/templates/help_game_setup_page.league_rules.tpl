<h2>Game Setup: league rules</h2>
<p>The league's rules: the season, the designated hitter, rosters, the playoffs and more.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
