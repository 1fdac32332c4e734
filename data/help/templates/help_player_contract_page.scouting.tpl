<h2>Contract: scouting</h2>
<p>What your scouts say of the player.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
