<h2>Team Page: history</h2>
<p>The club's past seasons.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
