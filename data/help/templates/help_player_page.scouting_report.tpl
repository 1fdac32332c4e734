<h2>Player Page: scouting report</h2>
<p>What the club's scouts say of him and how sure they are.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
