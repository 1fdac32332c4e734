<h2>Player Page: pitching stats opponents splits</h2>
<p>What the batters did against him, split by their side and the situation.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
