<h2>Team Page: news</h2>
<p>The news about the club.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
