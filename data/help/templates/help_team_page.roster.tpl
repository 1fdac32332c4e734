<h2>Team Page: roster</h2>
<p>The active roster and the reserves; drag a player to move him.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
