<h2>Team Page: team scouting</h2>
<p>What your scouts say of the players.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
