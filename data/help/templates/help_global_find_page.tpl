<h2>Find</h2>
<p>Find any player, coach, club or league of the world by name.</p>
<div><a href="help_index.html">Help index</a></div>
