<h2>Team Page: history</h2>
<p>The club's past seasons.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
