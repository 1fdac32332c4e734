<h2>Player Page: news</h2>
<p>The news about him.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
