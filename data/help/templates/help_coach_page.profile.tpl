<h2>Coach Page: profile</h2>
<p>Who he is: his job, his club, his ratings and his contract.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
