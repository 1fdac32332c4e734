<h2>League News: reports</h2>
<p>The league's report pages in the browser.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
