<h2>Coach Page: history</h2>
<p>His career, club by club.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
