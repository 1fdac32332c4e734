<h2>Team Page: reports</h2>
<p>The report pages of the club in the browser.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
