<h2>Game Setup: league names</h2>
<p>The names of the league, its sub-leagues, divisions and teams.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
