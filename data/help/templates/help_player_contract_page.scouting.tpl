<h2>Contract: scouting</h2>
<p>What your scouts say of the player.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
