<h2>Staff Search: staff search search</h2>
<p>Find managers, coaches and scouts by their job, ratings and contract.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
