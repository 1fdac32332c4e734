<h2>Team Page: home</h2>
<p>The club's overview: record, next games, leaders and news.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
